/*
 * Converts a ProgressRecord to JSON and back, and answers lookups on its lists and counters.
 * from_save reads key by key through small helpers that drop list and map entries of the wrong
 * type and clamp counts. to_save writes the same keys and leaves out optional parts that are
 * absent. The two must change together: a field handled on one side only comes back as its default
 * after a save and load. The lookups search in place and change nothing.
 */
#include "game/actors/progress_record.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json.hpp"
#include "engine/core/math_util.hpp"

namespace lomavia {

namespace {

using engine::Json;
using nlohmann::json;

constexpr int64_t COUNT_LIMIT = 1'000'000'000'000'000;
constexpr int64_t STAGE_LIMIT = 1000;
constexpr int64_t SEASON_XP_LIMIT = 3000;

// Forces the value into 0 to COUNT_LIMIT, so a saved -5 becomes 0. The fallback passes through the
// same clamp.
int64_t count_at(const json& obj, std::string_view key, int64_t fallback = 0) {
    return std::clamp<int64_t>(Json::get_int(obj, key, fallback), 0, COUNT_LIMIT);
}

// A list entry as text: texts as they are, other scalars as their JSON text.
std::optional<std::string> as_text(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    // dump() turns 12 into the text 12 and true into the text true, so an id stored as a bare
    // scalar can still be found by the text lookups.
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::nullopt;
}

// Gives an empty list for a missing key or a value that isn't an array, which a caller can't tell
// from a saved empty array. Order and duplicates are kept, and null or nested entries are skipped:
// ["a", null, 7, "a"] gives a, 7, a.
std::vector<std::string> text_list(const json& obj, std::string_view key) {
    std::vector<std::string> out;
    const json* list = Json::member(obj, key);
    if (!list || !list->is_array()) return out;
    for (const json& entry : *list)
        if (auto text = as_text(entry)) out.push_back(std::move(*text));
    return out;
}

// Drops entries whose value isn't a number instead of storing them as 0. Each kept value is
// wrapped in a one-key object so that count_at can apply its usual clamp to it.
std::map<std::string, int64_t, std::less<>> count_map(const json& obj, std::string_view key) {
    std::map<std::string, int64_t, std::less<>> out;
    const json* map = Json::member(obj, key);
    if (!map || !map->is_object()) return out;
    for (const auto& [k, v] : map->items())
        if (v.is_number()) out[k] = count_at(json{{"v", v}}, "v");
    return out;
}

// Keeps absent apart from zero: a missing or non-numeric value stays nullopt, while a saved 0
// comes back as 0. write_stats and the KillStats comparison both treat the two as different.
std::optional<int64_t> optional_count(const json& obj, std::string_view key) {
    const json* v = Json::member(obj, key);
    if (!v || !v->is_number()) return std::nullopt;
    return count_at(obj, key);
}

KillStats read_stats(const json& saved) {
    KillStats s;
    s.kills = count_at(saved, "kills");
    s.by_type = count_map(saved, "by_type");
    s.gold_earned = count_at(saved, "gold_earned");
    s.fish = optional_count(saved, "fish");
    s.chests = optional_count(saved, "chests");
    s.world_bosses = optional_count(saved, "world_bosses");
    s.deaths = optional_count(saved, "deaths");
    if (const json* t = Json::member(saved, "play_time"); t && t->is_number()) {
        const double seconds = t->get<double>();
        // The finite check comes first because clamping NaN would give NaN back. NaN and infinity
        // become 0.0, as does a negative time, and the field still counts as present.
        s.play_time = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 1e15) : 0.0;
    }
    return s;
}

// Optional counters are written only when they hold a value, so an absent one is still absent
// after a save and load.
json write_stats(const KillStats& s) {
    json out = {{"kills", s.kills}, {"by_type", s.by_type}, {"gold_earned", s.gold_earned}};
    if (s.fish) out["fish"] = *s.fish;
    if (s.chests) out["chests"] = *s.chests;
    if (s.world_bosses) out["world_bosses"] = *s.world_bosses;
    if (s.deaths) out["deaths"] = *s.deaths;
    if (s.play_time) out["play_time"] = *s.play_time;
    return out;
}

SeasonRecord read_season(const json& saved) {
    SeasonRecord season;
    // Season numbers start at 1, so 0 or a negative value is raised to 1.
    season.num = std::max<int64_t>(1, std::min(Json::get_int(saved, "num", 1), COUNT_LIMIT));
    season.xp = std::clamp<int64_t>(Json::get_int(saved, "xp", 0), 0, SEASON_XP_LIMIT);
    // Non-numeric entries are dropped; the rest keep their saved order and duplicates.
    if (const json* list = Json::member(saved, "claimed"); list && list->is_array()) {
        for (const json& entry : *list)
            if (entry.is_number())
                season.claimed.push_back(std::clamp<int64_t>(Json::as_int(entry, 0), 0, COUNT_LIMIT));
    }
    return season;
}

}  // namespace

// The map's transparent comparator lets find take the string_view without building a string. An
// unknown type reads as 0 and isn't inserted, as operator[] would do.
int64_t KillStats::kills_of(std::string_view type) const {
    auto it = by_type.find(type);
    return it == by_type.end() ? 0 : it->second;
}

int64_t KillStats::counter(std::string_view key) const {
    if (key == "kills") return kills;
    if (key == "gold_earned") return gold_earned;
    if (key == "fish") return fish.value_or(0);
    if (key == "chests") return chests.value_or(0);
    if (key == "world_bosses") return world_bosses.value_or(0);
    if (key == "deaths") return deaths.value_or(0);
    // play_time is the one counter held as a real number, so it needs a conversion to fit the
    // integer result.
    if (key == "play_time") return engine::real_to_int(play_time.value_or(0.0), 0);
    return 0;
}

bool ProgressRecord::has_visited(std::string_view map_id) const {
    return std::find(visited.begin(), visited.end(), map_id) != visited.end();
}

bool ProgressRecord::has_achievement(std::string_view id) const {
    return std::find(achievements.begin(), achievements.end(), id) != achievements.end();
}

bool ProgressRecord::has_hidden_class(std::string_view id) const {
    return std::find(hidden_classes.begin(), hidden_classes.end(), id) != hidden_classes.end();
}

bool ProgressRecord::has_school(std::string_view id) const {
    return std::find(mage_schools.begin(), mage_schools.end(), id) != mage_schools.end();
}

json ProgressRecord::to_save() const {
    json stage_map = json::object();
    // Stages are saved by name, and STAGE_KEYS[i] belongs to stages[i] both here and in from_save.
    // Reordering the keys alone would attach saved values to the wrong slots for code that indexes
    // stages directly.
    for (size_t i = 0; i < STAGE_KEYS.size(); ++i) stage_map[std::string(STAGE_KEYS[i])] = stages[i];
    json out = {{"stages", std::move(stage_map)},
                {"trial_best", trial_best},
                {"dungeons", dungeons},
                {"visited", visited},
                {"stats", write_stats(stats)},
                {"achievements", achievements},
                {"title_id", title_id},
                {"tutorial", tutorial},
                {"arena_rank", arena_rank},
                {"honor", honor},
                {"rift_best", rift_best},
                {"abyss_best", abyss_best},
                {"peerless", peerless},
                {"hidden_classes", hidden_classes},
                {"mage_schools", mage_schools},
                {"season", {{"num", season.num}, {"xp", season.xp}, {"claimed", season.claimed}}}};
    // The rank record is spread over top-level keys instead of being nested. from_save takes a
    // numeric rank_seed as the sign that a record exists, so the seed has to be written whenever
    // rank is set.
    if (rank) {
        out["rank_seed"] = rank->seed;
        out["rank_epoch"] = rank->epoch;
        out["rank_claims"] = rank->claims;
    }
    // This object holds one date's opened chests; the lifetime chest count uses the same key, but
    // inside "stats".
    if (chests) out["chests"] = {{"date", chests->date}, {"opened", chests->opened}};
    return out;
}

// Starts from a default record and overwrites it field by field, so a part skipped below keeps the
// default from the header.
ProgressRecord ProgressRecord::from_save(const json& saved, int hero_level) {
    ProgressRecord p;
    if (const json* stage_map = Json::member(saved, "stages"))
        for (size_t i = 0; i < STAGE_KEYS.size(); ++i)
            p.stages[i] = std::clamp<int64_t>(Json::get_int(*stage_map, STAGE_KEYS[i], 0), 0, STAGE_LIMIT);
    p.trial_best = count_at(saved, "trial_best");
    p.dungeons = count_map(saved, "dungeons");
    // A rank above 31 ends as UNRANKED, and 0 or less becomes 1. Clamping in 64 bits before the
    // cast keeps a huge saved number from turning into an unrelated int.
    p.arena_rank =
        static_cast<int>(std::clamp<int64_t>(Json::get_int(saved, "arena_rank", UNRANKED), 1, UNRANKED));
    p.honor = count_at(saved, "honor");
    p.rift_best = count_at(saved, "rift_best");
    p.abyss_best = count_at(saved, "abyss_best");
    p.peerless = Json::get_bool(saved, "peerless", false);
    p.hidden_classes = text_list(saved, "hidden_classes");
    p.mage_schools = text_list(saved, "mage_schools");
    // Without a numeric seed p.rank stays empty and a saved epoch or claims are ignored. Claims
    // whose date isn't text are dropped one by one.
    if (const json* seed = Json::member(saved, "rank_seed"); seed && seed->is_number()) {
        RankServerRecord rank{.seed = Json::get_int(saved, "rank_seed", 0),
                              .epoch = Json::get_int(saved, "rank_epoch", 0)};
        if (const json* claims = Json::member(saved, "rank_claims"); claims && claims->is_object())
            for (const auto& [board, date] : claims->items())
                if (date.is_string()) rank.claims[board] = date.get<std::string>();
        p.rank = std::move(rank);
    }
    // The array check protects the default "village": text_list would return an empty list for a
    // missing key and wipe it out. A saved empty array does replace it.
    if (const json* v = Json::member(saved, "visited"); v && v->is_array())
        p.visited = text_list(saved, "visited");
    if (const json* s = Json::member(saved, "stats")) p.stats = read_stats(*s);
    p.achievements = text_list(saved, "achievements");
    p.title_id = Json::get_text(saved, "title_id", "");
    if (const json* s = Json::member(saved, "season")) p.season = read_season(*s);
    // Without a saved step a level 5 hero gets 99 and a level 2 hero gets 0. A saved step is used
    // at any level.
    const int tutorial_default = hero_level >= 3 ? TUTORIAL_DONE : 0;
    p.tutorial = static_cast<int>(
        std::clamp<int64_t>(Json::get_int(saved, "tutorial", tutorial_default), 0, TUTORIAL_DONE));
    if (const json* c = Json::member(saved, "chests"); c && c->is_object())
        p.chests = ChestDay{.date = Json::get_text(*c, "date", ""), .opened = text_list(*c, "opened")};
    return p;
}

}  // namespace lomavia
