// The hero's save record: what to_save writes and how apply_save reads it
// back, tolerating hand-edited and older records.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json.hpp"
#include "game/actors/player.hpp"
#include "game/core/account.hpp"
#include "game/core/game.hpp"
#include "game/data/class_advancement.hpp"
#include "game/data/map_db.hpp"
#include "game/data/skill_db.hpp"
#include "game/data/stat_defs.hpp"
#include "game/data/talent_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/daily_state.hpp"
#include "game/systems/inventory.hpp"
#include "game/systems/quest_log.hpp"

namespace lomavia {

namespace {

using engine::Json;
using nlohmann::json;

// Loaded counts stop at 10^15, far below the 64-bit maximum of about 9.2 × 10^18, which leaves
// room for additions made after the clamp, such as the skill book refunds.
constexpr int64_t COUNT_LIMIT = 1'000'000'000'000'000;
constexpr int64_t POINT_LIMIT = 1'000'000'000;

// The fallback passes through the clamp too, so the result is never negative whichever value was
// used.
int64_t count_at(const json& obj, std::string_view key, int64_t fallback = 0) {
    return std::clamp<int64_t>(Json::get_int(obj, key, fallback), 0, COUNT_LIMIT);
}

// A whole number of a list entry; nothing for a value that is no number.
std::optional<int64_t> whole(const json& value) {
    // Testing the type first lets a caller tell a non-number from a real 0 and choose its own
    // default: whole_list takes its pad value, attributes and talents take 0.
    if (!value.is_number()) return std::nullopt;
    return Json::as_int(value, 0);
}

// Returns a reference into obj, or to one shared empty object, so obj must outlive the use.
// Callers can thus hand a part its record without testing whether the key exists.
const json& member_or_empty(const json& obj, std::string_view key) {
    static const json empty = json::object();
    const json* m = Json::member(obj, key);
    return m ? *m : empty;
}

// The result has exactly the requested length: surplus entries are cut, missing ones padded, and a
// value that is no array gives nothing but padding. For a loadout (length 5, range -1 to 11, pad
// -1), [3, "x", 40] becomes [3, -1, 11, -1, -1].
std::vector<int> whole_list(const json& value, size_t length, int lo, int hi, int pad) {
    std::vector<int> out;
    if (value.is_array())
        for (const json& entry : value) {
            if (out.size() == length) break;
            out.push_back(static_cast<int>(std::clamp<int64_t>(whole(entry).value_or(pad), lo, hi)));
        }
    out.resize(length, pad);
    return out;
}

// Starting from an explicit object makes an empty map save as {} instead of null, so the is_object
// checks on loading still accept it.
template <class Map>
json map_json(const Map& map) {
    json out = json::object();
    for (const auto& [k, v] : map) out[k] = v;
    return out;
}

}  // namespace

// Inventory, quests, companions and daily state are dereferenced without a test, so all four must
// exist before a save is written.
SaveRecord Player::to_save() const {
    SaveRecord r = SaveRecord::object();
    r["version"] = SAVE_VERSION;
    r["class_id"] = class_id;
    r["level"] = level;
    r["experience"] = experience;
    r["gold"] = gold;
    r["hp_potions"] = hp_potions;
    r["mp_potions"] = mp_potions;
    r["inventory"] = inventory->to_save();
    r["quests"] = quests->to_save();
    r["advancement"] = advancement;
    r["progress"] = progress.to_save();
    r["companions"] = companions->to_save();
    r["materials"] = materials.to_save();
    r["daily"] = daily->to_save();
    // No dish is written as an empty object, which apply_save reads back as no food.
    r["food"] = food ? json{{"id", food->id}, {"time_left", food->time_left}} : json::object();
    r["skill_levels"] = map_json(skill_levels);
    r["skill_points"] = skill_points;
    // Marks the levels as current format; without this key the next load would treat them as an
    // old book and convert them.
    r["skill_book"] = SKILL_BOOK_VERSION;
    r["skill_refined"] = map_json(skill_refined);
    r["loadouts"] = map_json(loadouts);
    r["attributes"] = map_json(attributes);
    r["bonus_attr_points"] = bonus_attr_points;
    r["talents"] = map_json(talents);
    r["talent_essence"] = talent_essence;
    r["mounts"] = mounts;
    r["mount_id"] = mount_id;
    r["look_colors"] = map_json(look_colors);
    // Written beside class_schools, but load_schools consults it only when that map has no mage
    // entry.
    r["mage_school"] = mage_school();
    r["class_schools"] = map_json(class_schools);
    r["hero_name"] = hero_name;
    r["is_admin"] = is_admin;
    r["online_id"] = online_id;
    r["save_tampered"] = save_tampered;
    return r;
}

// Both numbers are clamped as 64-bit values before the casts, so a huge saved number cannot wrap.
// The cap is the lower of the overall maximum and the cap of the advancement stage; a saved level
// of 0 loads as 1.
int Player::saved_level(int64_t level, int64_t advancement) {
    const int stage =
        static_cast<int>(std::clamp<int64_t>(advancement, 0, ClassAdvancement::MAX_ADVANCEMENT));
    const int64_t cap = std::min<int64_t>(HeroClasses::MAX_HERO_LEVEL, ClassAdvancement::level_cap(stage));
    return static_cast<int>(std::clamp<int64_t>(level, 1, cap));
}

// The order matters: level is settled first because the progress record and the default skill
// points are derived from it, and skill points and gold must be in place before the skill book
// adds its refunds.
void Player::apply_save(const SaveRecord& saved) {
    if (!saved.is_object() || saved.empty()) return;
    const json record = saved;  // one conversion; every read below is checked

    level = saved_level(Json::get_int(record, "level", 1), Json::get_int(record, "advancement", 0));
    experience = count_at(record, "experience");
    gold = count_at(record, "gold");
    // Older records kept a single potion count. It stands in for a missing hp_potions, so a record
    // holding only potions = 7 loads 7 health and 2 mana potions.
    const int64_t old_potions = count_at(record, "potions", 3);
    hp_potions = count_at(record, "hp_potions", old_potions);
    mp_potions = count_at(record, "mp_potions", 2);

    inventory->load_save(member_or_empty(record, "inventory"));
    quests->load_save(member_or_empty(record, "quests"));
    advancement = static_cast<int>(
        std::clamp<int64_t>(Json::get_int(record, "advancement", 0), 0, ClassAdvancement::MAX_ADVANCEMENT));
    companions->load_save(member_or_empty(record, "companions"));

    const json& saved_progress = member_or_empty(record, "progress");
    progress = ProgressRecord::from_save(saved_progress, level);
    const HeroMaterials saved_materials = HeroMaterials::from_save(member_or_empty(record, "materials"));

    hero_name = Json::get_text(record, "hero_name", "");
    is_admin = game().account() && game().account()->is_admin();  // the account decides, never the file
    online_id = Json::get_text(record, "online_id", "");
    // Either source raises the flag, and to_save writes it back, so it persists through later
    // saves.
    save_tampered =
        Json::get_bool(record, "save_tampered", false) || Json::get_text(record, "_sig_state", "") == "bad";

    load_schools(record);
    daily->load_save(member_or_empty(record, "daily"));
    // A record without the key gets one point per level after the first, so level 10 starts with
    // 9.
    skill_points = count_at(record, "skill_points", level - 1);
    // A record lacking the version key reads as 0 and therefore counts as the old format.
    load_skill_book(record, Json::get_int(record, "skill_book", 0) < SKILL_BOOK_VERSION);

    attributes.clear();
    if (const json* saved_attrs = Json::member(record, "attributes"); saved_attrs && saved_attrs->is_object())
        for (const auto& [key, points] : saved_attrs->items()) {
            // Only the upper bound is applied here; zero, negative and non-numeric entries are
            // dropped by the test below, as are names that are not stats.
            const int64_t n = std::min(whole(points).value_or(0), POINT_LIMIT);
            if (n > 0 && StatBlock::has(key)) attributes[key] = n;
        }
    bonus_attr_points = std::min(count_at(record, "bonus_attr_points"), POINT_LIMIT);

    talents.clear();
    if (const json* saved_talents = Json::member(record, "talents");
        saved_talents && saved_talents->is_object())
        for (const auto& [id, grade] : saved_talents->items())
            if (TalentDB::is_talent(id))
                talents[id] = static_cast<int>(std::clamp<int64_t>(whole(grade).value_or(0), 0, MAX_GRADE));
    talent_essence = count_at(record, "talent_essence");

    mounts.clear();
    if (const json* saved_mounts = Json::member(record, "mounts"); saved_mounts && saved_mounts->is_array())
        for (const json& m : *saved_mounts)
            if (m.is_string()) mounts.push_back(m.get<std::string>());
    look_colors.clear();
    if (const json* looks = Json::member(record, "look_colors"); looks && looks->is_object())
        for (const auto& [part, colour] : looks->items())
            if (colour.is_string()) look_colors[part] = colour.get<std::string>();
    mount_id = Json::get_text(record, "mount_id", "");

    materials = saved_materials;
    food.reset();
    if (const json* f = Json::member(record, "food"); f && f->is_object() && !f->empty()) {
        // The finite check is needed because an infinite time would pass through max unchanged; a
        // negative time becomes 0.
        const double left = Json::get_real(*f, "time_left", 0.0);
        food = FoodState{.id = Json::get_text(*f, "id", ""),
                         .time_left = std::isfinite(left) ? std::max(0.0, left) : 0.0};
    }

    const std::string& here = game().current_map;
    // The current map counts as visited even if the record omits it. This has to follow the
    // replacement of progress, which would otherwise discard the entry.
    if (MapDB::has(here) && !progress.has_visited(here)) progress.visited.push_back(here);

    set_class(Json::get_text(record, "class_id", HeroClasses::FALLBACK_ID));

    // Saves from before talents: one silent draw per advancement done.
    if (advancement > 0 && talents.empty() && !Json::member(record, "talents")) {
        // Because to_save writes the talents key even when the map is empty, a record saved again
        // no longer qualifies for these draws.
        for (int i = 0; i < advancement; ++i) roll_talent(false);
        // The draws come after set_class, so the stats are worked out again to include them,
        // without a full heal.
        recalc_stats(false);
    }
}

void Player::load_schools(const json& record) {
    class_schools.clear();
    if (const json* saved = Json::member(record, "class_schools"); saved && saved->is_object())
        for (const auto& [cls, school] : saved->items())
            if (school.is_string()) class_schools[cls] = school.get<std::string>();
    // The old single key only fills a gap: a mage entry already read from class_schools wins.
    if (const json* old = Json::member(record, "mage_school");
        old && old->is_string() && !class_schools.contains("mage"))
        class_schools["mage"] = old->get<std::string>();
    // Runs after both sources are merged, so the old key is checked too. An entry stays only if
    // the school belongs to the class it is filed under and is unlocked for this hero.
    std::erase_if(class_schools, [this](const auto& entry) {
        return SkillDB::school_class(entry.second) != entry.first || !school_unlocked(entry.second);
    });
}

// Adds refunds to skill_points and gold, so both must already hold their loaded values.
void Player::load_skill_book(const json& record, bool old_format) {
    skill_levels.clear();
    skill_refined.clear();
    loadouts.clear();
    // Passes on each saved book that the skill tables know; unknown books and sections that are
    // not objects are skipped.
    const auto books = [&](std::string_view key, auto&& read) {
        const json* saved = Json::member(record, key);
        if (!saved || !saved->is_object()) return;
        for (const auto& [book, list] : saved->items())
            if (SkillDB::find_book(book)) read(book, list);
    };
    books("skill_levels", [&](const std::string& book, const json& list) {
        std::vector<int> levels = whole_list(list, SKILL_COUNT, 0, SkillDB::MAX_LEVEL, 0);
        if (old_format) {
            for (int& lv : levels) {
                // In the old format every skill counted as at least level 1, so a 0 is raised.
                lv = std::max(lv, 1);
                // The old book went past 8 without refining: those levels are refunded.
                for (; lv > OLD_BOOK_MAX_LEVEL; --lv) {
                    // Each level is refunded at its own price before the loop steps down. An entry
                    // of 10 returns 2 points and 10000 + 8100 = 18100 gold, and ends at 8.
                    skill_points += 1;
                    gold += 100LL * lv * lv;
                }
            }
        }
        skill_levels[book] = std::move(levels);
    });
    books("skill_refined", [&](const std::string& book, const json& list) {
        skill_refined[book] = whole_list(list, SKILL_COUNT, 0, 1, 0);
    });
    // Slots hold indexes 0 to 11, so the ultimate's index 12 cannot be loaded into one; missing
    // slots become -1.
    books("loadouts", [&](const std::string& book, const json& list) {
        loadouts[book] = whole_list(list, LOADOUT_SIZE, -1, SKILL_COUNT - 1, -1);
    });
}

}  // namespace lomavia
