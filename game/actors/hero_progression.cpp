/*
 * Keeps the hero's long-term growth: experience and levels, gold, class advancement, and what
 * kills and cleared runs leave behind. Results go into the hero's own fields and its progress
 * record, which the unlock, season and advancement checks read later, so a best floor stored after
 * a run can open the next advancement. Kills and clears also feed the daily and season counters on
 * the way. Hidden classes and achievements are not pushed by those events but polled on timers
 * from the fixed step. Records are changed before stats are recalculated, so the new stats can
 * take them into account.
 */
#include "game/actors/hero_progression.hpp"

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "game/actors/hero_traits.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/actors/stat_assembly.hpp"
#include "game/art/rgba_color.hpp"
#include "game/combat/fx.hpp"
#include "game/combat/item_effects.hpp"
#include "game/combat/pixel_vfx.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/abyss_db.hpp"
#include "game/data/achievement_db.hpp"
#include "game/data/arena_db.hpp"
#include "game/data/class_advancement.hpp"
#include "game/data/enemy_types.hpp"
#include "game/data/run_record.hpp"
#include "game/data/season_db.hpp"
#include "game/data/skill_db.hpp"
#include "game/data/stat_defs.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/daily_state.hpp"
#include "game/systems/quest_log.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color LEVEL_UP_COLOR{1.0f, 0.88f, 0.3f};
constexpr Color LEVEL_UP_SPIRIT_TINT{1.0f, 0.92f, 0.5f};
constexpr Color GROWTH_LINE_COLOR{0.6f, 1.0f, 0.7f};
constexpr Color ADVANCE_POPUP_COLOR{1.0f, 0.85f, 0.3f};
constexpr Color ADVANCE_COLOR{1.0f, 0.85f, 0.4f};
constexpr Color SEASON_COLOR{1.0f, 0.75f, 0.25f};
// Rises are subtracted from y, which places the popup or effect above the hero's position.
constexpr float LEVEL_UP_POPUP_RISE = 34.0f;
constexpr float ADVANCE_POPUP_RISE = 40.0f;
constexpr float ACHIEVEMENT_RISE = 12.0f;

}  // namespace

// ---- experience ----------------------------------------------------------------

void HeroProgression::gain_exp(int64_t amount) {
    if (amount <= 0) return;
    // Integer half of the gain, but at least 1, so a gain of 1 still gives the pet 1 rather than
    // 0. It comes before the cap check, so the pet keeps growing while the hero is capped.
    hero_.companions->add_pet_exp(std::max<int64_t>(1, amount / 2));
    const int cap = hero_.level_cap();
    if (hero_.level >= cap) {
        // At the cap the bar fills but never overflows: with 1000 needed, 990 plus a gain of 50 is
        // stored as 1000. Once the cap rises, the next gain, however small, meets the loop
        // condition below and levels up.
        hero_.experience = std::min(hero_.experience + amount, HeroClasses::exp_to_next(hero_.level));
        return;
    }
    hero_.experience += amount;
    // Experience left over at the cap stays until the next gain cuts it.
    while (hero_.level < cap && hero_.experience >= HeroClasses::exp_to_next(hero_.level)) {
        // The cost belongs to the level being left, so it is taken before the level goes up. If
        // the first level costs 100 and the next 150, a total of 300 passes both and leaves 50.
        hero_.experience -= HeroClasses::exp_to_next(hero_.level);
        ++hero_.level;
        ++hero_.skill_points;
        // Runs before the level-up message, which tells the player that HP and MP are already
        // full.
        hero_.recalc_stats(true);
        show_level_up();
        // One large gain saves once per level passed, each time with the leftover experience and
        // the new skill point already on the hero.
        game().save_game();
        if (hero_.level >= cap)
            game().message(engine::format(
                "Đã đạt giới hạn cấp %d — hãy gặp Nhà Chiêm Tinh trong làng để chuyển chức!", {cap}));
    }
}

// Presentation for one level, called after the level has been raised because the texts print the
// new number. The free attribute points are announced here on every ATTR_POINTS_EVERY-th level,
// but no field of the hero is changed.
void HeroProgression::show_level_up() {
    const Vector2 here = hero_.get_global_position();
    game().popup(here - Vector2(0.0f, LEVEL_UP_POPUP_RISE), "LÊN CẤP!", LEVEL_UP_COLOR, true);
    PixelVFX::spawn(here, "ui/level-up");
    game().sfx("levelup");
    game().message(engine::format("Lên cấp %d! HP/MP đã hồi đầy.", {hero_.level}));
    if (hero_.level % StatDefs::ATTR_POINTS_EVERY == 0)
        game().reward(engine::format("Cấp %d: +%d điểm thuộc tính tự do (T → Thuộc tính)",
                                     {hero_.level, StatDefs::ATTR_POINTS_PER}),
                      GROWTH_LINE_COLOR);
    FX::spawn(here, "ring", 40.0f, LEVEL_UP_COLOR, 0.7);
    SpriteFX::spawn(here, "spirit", 1.6f, 0.0f, LEVEL_UP_SPIRIT_TINT);
}

void HeroProgression::add_gold(int64_t amount) {
    hero_.gold += amount;
    // A negative amount still lowers the balance, but spending does not count as earning: -50
    // takes 50 gold and leaves gold_earned and the daily "gold" count alone.
    if (amount <= 0) return;
    hero_.progress.stats.gold_earned += amount;
    add_daily("gold", amount);
}

void HeroProgression::add_daily(std::string_view kind, int64_t amount) {
    // Without a daily state the count is dropped silently, so callers need no check of their own.
    if (hero_.daily) hero_.daily->add(kind, amount);
}

// ---- class advancement ----------------------------------------------------------

std::string HeroProgression::title() const {
    return std::string(ClassAdvancement::title(hero_.class_id, hero_.advancement));
}

// Gives the first unmet requirement as text for the player, or an empty string when the hero may
// advance. The highest advancement is ruled out first because the requirements are looked up for
// the next one. After that come level, trial floor and gold, so a hero lacking all three is told
// about the level.
std::string HeroProgression::advance_blocker() const {
    if (hero_.advancement >= ClassAdvancement::MAX_ADVANCEMENT) return "Đã đạt cảnh giới cao nhất.";
    const CostDict need = ClassAdvancement::advance_requirements(hero_.advancement + 1);
    if (hero_.level < need.level) return engine::format("Cần đạt cấp %d.", {need.level});
    if (hero_.progress.trial_best < need.trial_floor)
        return engine::format("Cần vượt Thí Luyện tầng %d (hiện tại: %d).",
                              {need.trial_floor, hero_.progress.trial_best});
    if (hero_.gold < need.gold) return engine::format("Cần %d vàng.", {need.gold});
    return {};
}

bool HeroProgression::advance() {
    if (!advance_blocker().empty()) return false;
    // The price must be read before the counter moves: going from advancement 1 to 2 pays the
    // price listed for 2, while after the increment the same expression would ask for 3.
    hero_.gold -= ClassAdvancement::advance_requirements(hero_.advancement + 1).gold;
    ++hero_.advancement;
    hero_.skill_points += SkillDB::ADVANCE_SP;
    game().sfx("success");
    // The talent is rolled before the recalculation so that the new stats are worked out with it
    // in place.
    hero_.roll_talent(true);
    hero_.recalc_stats(true);
    const Vector2 here = hero_.get_global_position();
    // Read after the increment, so the popup and the message show the new title.
    const std::string now = title();
    game().popup(here - Vector2(0.0f, ADVANCE_POPUP_RISE), engine::format("CHUYỂN CHỨC: %s", {now}),
                 ADVANCE_POPUP_COLOR, true);
    game().message(engine::format("Chuyển chức thành công! Bạn đã trở thành %s. Giới hạn cấp mới: %d.",
                                  {now, hero_.level_cap()}));
    FX::spawn(here, "ring", 70.0f, ADVANCE_COLOR, 1.2);
    SpriteFX::spawn(here, "circle", 3.0f, 0.0f, ADVANCE_COLOR, 0.6f);
    game().shake(5.0);
    game().save_game();
    return true;
}

// ---- cleared runs ------------------------------------------------------------------

void HeroProgression::record_clear(const RunRecord& run) {
    add_daily("clear");
    add_season_xp("clear");
    ProgressRecord& p = hero_.progress;
    const int64_t n = run.id_number;
    if (run.kind == "stage") {
        // STAGE_KEYS and the stages array share their index. The best value is kept, so replaying
        // stage 3 after 7 leaves 7, and an id that is not among the keys changes nothing.
        for (size_t i = 0; i < ProgressRecord::STAGE_KEYS.size(); ++i)
            if (ProgressRecord::STAGE_KEYS[i] == run.id_text) p.stages[i] = std::max(p.stages[i], n);
    } else if (run.kind == "trial") {
        // This is the floor that advance_blocker compares with the next advancement's requirement.
        p.trial_best = std::max(p.trial_best, n);
    } else if (run.kind == "dungeon") {
        ++p.dungeons[run.id_text];
    } else if (run.kind == "rift") {
        p.rift_best = std::max(p.rift_best, n);
    } else if (run.kind == "abyss") {
        record_abyss(run.id_number);
    } else if (run.kind == "peerless") {
        HeroTraits::complete_peerless(hero_);
    } else if (run.kind == "arena") {
        record_arena(run.id_number);
    }
}

void HeroProgression::record_abyss(int floor) {
    ProgressRecord& p = hero_.progress;
    // Must be tested before abyss_best is updated below, or no floor would count as a record. With
    // a best of 3, clearing floor 5 pays ABYSS_FLOOR_SP times 5, with nothing separate for floor
    // 4; clearing 5 again pays nothing.
    if (floor > p.abyss_best) {
        const int64_t sp = SkillDB::ABYSS_FLOOR_SP * floor;
        hero_.skill_points += sp;
        game().reward(
            engine::format("Kỷ lục Giáng Uyên tầng %d: +%s điểm kỹ năng", {floor, SkillDB::fmt(sp)}),
            GROWTH_LINE_COLOR);
    }
    p.abyss_best = std::max<int64_t>(p.abyss_best, floor);
}

void HeroProgression::record_arena(int rank) {
    ProgressRecord& p = hero_.progress;
    const int honor = ArenaDB::honor_for(rank);
    p.honor += honor;
    // A smaller number is the better rank: beating rank 7 while holding 10 moves the hero to 7,
    // while beating 12 leaves 10. Honor is paid in both cases.
    if (rank < p.arena_rank) {
        p.arena_rank = rank;
        game().reward(engine::format("Đấu Trường: lên hạng %d! +%d Điểm Danh Dự", {rank, honor}));
    } else {
        game().reward(engine::format("Đấu Trường: thắng hạng %d. +%d Điểm Danh Dự", {rank, honor}));
    }
}

// ---- kills -----------------------------------------------------------------------

void HeroProgression::on_enemy_killed(const std::string& enemy_type) {
    if (hero_.quests) hero_.quests->on_kill(enemy_type);
    if (ItemEffects* fx = hero_.item_fx()) fx->on_kill();
    if (hero_.companions) hero_.companions->on_monster_killed();
    count_kill(enemy_type);
}

void HeroProgression::count_kill(const std::string& enemy_type) {
    add_daily("kills");
    // The row is null for a type that is not in the table. Such a kill counts as an ordinary one
    // and is still tallied by type, but it can't reach mastery.
    const EnemyTypeRecord* row = EnemyTypes::row(enemy_type);
    const bool boss = row && row->boss;
    add_season_xp(boss ? "boss" : "kill");
    // A boss adds to both daily counts, "kills" and "boss", but to the season just once, as "boss"
    // instead of "kill".
    if (boss) add_daily("boss");
    KillStats& stats = hero_.progress.stats;
    ++stats.kills;
    const int64_t count = ++stats.by_type[enemy_type];
    // Equality, not at-least, makes mastery fire once: with a target of 100, the 100th kill
    // announces it and the 101st does not. The tally is already raised when stats are
    // recalculated.
    if (!row || count != StatAssembly::mastery_target(enemy_type)) return;
    game().message(
        engine::format("Sổ Tay Quái Vật: thông thạo %s! +0,3%% Tấn công và HP vĩnh viễn.", {row->name}));
    hero_.recalc_stats(false);
}

// ---- unlocks ---------------------------------------------------------------------

std::vector<std::string> HeroProgression::check_hidden_unlocks() {
    std::vector<std::string> unlocked;
    for (std::string_view id : HeroClasses::HIDDEN_ORDER) {
        if (hero_.progress.has_hidden_class(id) || !HeroClasses::meets_unlock(hero_.ledger(), id)) continue;
        hero_.progress.hidden_classes.emplace_back(id);
        unlocked.emplace_back(id);
        const ClassRecord& c = HeroClasses::get_data(id);
        const std::string key = Game::key_name(game().main_key("switch_class"));
        game().toast(engine::format("Mở khóa hệ ẩn: %s", {c.name}),
                     engine::format("%s\nNhấn %s để đổi hệ phái.", {c.desc, key}), to_color(c.color));
        game().reward(engine::format("Hệ ẩn mới: %s!", {c.name}), to_color(c.color).lighten(0.4f));
        game().sfx("powerup");
    }
    return unlocked;
}

void HeroProgression::check_achievements() {
    // One entry at most per call, so achievements earned together are shown one after another, an
    // interval apart, instead of stacking their toasts. Null means nothing new.
    const AchievementEntry* entry = AchievementDB::next_unlock(hero_.ledger(), hero_.progress.achievements);
    if (!entry) return;
    hero_.progress.achievements.emplace_back(entry->id);
    std::string toast_text(entry->desc);
    std::string line = engine::format("Thành tựu: %s — %s", {entry->name, entry->desc});
    if (!entry->title.empty()) {
        toast_text += engine::format("  Danh hiệu: 《%s》", {entry->title});
        line += engine::format(" Mở khóa danh hiệu [%s] (bảng Thành tựu, phím H).", {entry->title});
    }
    game().toast(engine::format("★ Thành tựu: %s", {entry->name}), toast_text);
    game().message(line);
    game().sfx("powerup");
    SpriteFX::spawn(hero_.get_global_position() - Vector2(0.0f, ACHIEVEMENT_RISE), "circle", 1.6f, 0.0f,
                    ADVANCE_COLOR);
    hero_.recalc_stats(false);
}

void HeroProgression::fixed_step(double step) {
    hidden_clock_ += step;
    achievement_clock_ += step;
    // The first step checks hidden classes at once, so conditions met earlier don't wait for the
    // interval. Achievements have no such shortcut and wait a full interval first.
    if (!first_step_done_ || hidden_clock_ >= HIDDEN_CHECK_EVERY) {
        first_step_done_ = true;
        hidden_clock_ = 0.0;
        check_hidden_unlocks();
    }
    if (achievement_clock_ >= ACHIEVEMENT_CHECK_EVERY) {
        achievement_clock_ = 0.0;
        check_achievements();
    }
}

// ---- season pass -----------------------------------------------------------------

SeasonRecord& HeroProgression::season() {
    return hero_.progress.season;
}

void HeroProgression::add_season_xp(std::string_view source) {
    SeasonRecord& s = season();
    // Tiers are whole multiples of XP_PER_TIER, compared before and after the gain. If a tier took
    // 100 XP, going from 90 to 110 would announce tier 1, and from 90 to 310 only tier 3. Past
    // TIERS the XP is still stored, without an announcement.
    const int before = static_cast<int>(s.xp / SeasonDB::XP_PER_TIER);
    s.xp = SeasonDB::add_xp(s.xp, source);
    const int after = static_cast<int>(s.xp / SeasonDB::XP_PER_TIER);
    if (after <= before || after > SeasonDB::TIERS) return;
    game().message(engine::format("Hành Trình Mùa: đạt bậc %d! Mở bảng (phím Y) để nhận thưởng.", {after}));
    game().toast(engine::format("Hành Trình Mùa — bậc %d", {after}),
                 SeasonDB::describe(SeasonDB::reward(after)) + "  (phím Y)", SEASON_COLOR);
}

void HeroProgression::next_season_if_done() {
    SeasonRecord& s = season();
    if (!SeasonDB::all_claimed(s)) return;
    // The whole record is replaced, so XP beyond the last tier and the list of claims don't carry
    // over. The reference stays valid, and the message prints the new season's number.
    s = SeasonRecord{.num = s.num + 1, .xp = 0, .claimed = {}};
    game().message(engine::format("Hành Trình Mùa %d bắt đầu!", {s.num}));
}

}  // namespace lomavia
