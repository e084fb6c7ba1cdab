/*
 * Changes the hero's attribute points, talents and peerless title, all stored on the Player;
 * nothing is kept here. The operations that can be refused check every condition before taking
 * payment, so a refusal leaves the hero unchanged. Talent draws meet in roll_talent, which stores
 * the result but leaves the stats alone; its callers assemble them once their draws are done.
 */
#include "game/actors/hero_traits.hpp"

#include "engine/core/text_format.hpp"
#include "game/art/rgba_color.hpp"
#include "game/core/game.hpp"
#include "game/data/abyss_db.hpp"
#include "game/data/stat_defs.hpp"
#include "game/data/talent_db.hpp"

namespace lomavia {

namespace {

std::string gold_refusal(int64_t gold) {
    return engine::format("Cần %d vàng.", {gold});
}

std::string roll_note(const TalentDraw& draw) {
    switch (draw.outcome) {
        case TalentDraw::Outcome::added:
            return "mới";
        case TalentDraw::Outcome::raised:
            return "nâng cấp";
        // The duplicate leaves the switch for the return below, the only note that names the
        // essence gained.
        case TalentDraw::Outcome::duplicate:
            break;
    }
    return engine::format("trùng → +%d Tinh Hoa", {draw.essence});
}

void announce_roll(const TalentRoll& roll) {
    const TalentRecord* talent = TalentDB::find(roll.id);
    const engine::Color color = to_color(TalentDB::grade_color(roll.grade));
    const std::string_view grade = TalentDB::grade_name(roll.grade);
    // A talent the table does not know is shown by its id instead of a name.
    game().reward(engine::format("Thiên phú [%s] %s (%s)",
                                 {grade, talent ? talent->name : std::string_view(roll.id), roll.note}),
                  color);
    // High grades get a toast on top of the reward line.
    if (roll.grade >= TalentDB::ANNOUNCE_GRADE)
        game().toast(engine::format("✦ Thiên phú cấp %s!", {grade}), TalentDB::describe(roll.id, roll.grade),
                     color);
}

}  // namespace

// ---- attributes --------------------------------------------------------------------

int64_t HeroTraits::attr_points_total(const Player& hero) {
    // Derived from the level and the bonus points whenever it is asked for. As the spent points
    // are summed from the attributes too, no separate counter has to be kept in step.
    return StatDefs::attr_points(hero.level, hero.bonus_attr_points);
}

int64_t HeroTraits::attr_points_spent(const Player& hero) {
    int64_t spent = 0;
    for (const auto& [key, points] : hero.attributes) spent += points;
    return spent;
}

int64_t HeroTraits::attr_points_free(const Player& hero) {
    return attr_points_total(hero) - attr_points_spent(hero);
}

std::string HeroTraits::add_attribute(Player& hero, std::string_view key, int64_t points) {
    // An unknown key must not reach the map: its points would count as spent in attr_points_spent.
    if (!StatDefs::find_info(key)) return "Không có thuộc tính này.";
    // Asking for more than is free spends what there is: 10 wanted with 3 free adds 3 and
    // succeeds. A zero or negative request ends in the refusal below, so points cannot be taken
    // back this way.
    points = std::min(points, attr_points_free(hero));
    if (points <= 0)
        return engine::format("Không còn điểm thuộc tính (nhận %d điểm mỗi %d cấp).",
                              {StatDefs::ATTR_POINTS_PER, StatDefs::ATTR_POINTS_EVERY});
    hero.attributes[std::string(key)] += points;
    hero.recalc_stats(false);
    return {};
}

int64_t HeroTraits::attr_reset_gold(const Player& hero) {
    // A hero of level 20 pays 500 * 20 = 10000.
    return ATTR_RESET_GOLD_PER_LEVEL * hero.level;
}

std::string HeroTraits::reset_attributes(Player& hero) {
    // Tested before the gold, so a hero with nothing to reset is never charged.
    if (attr_points_spent(hero) <= 0) return "Chưa phân bổ điểm nào.";
    const int64_t gold = attr_reset_gold(hero);
    if (hero.gold < gold) return engine::format("Cần %d vàng để tẩy điểm.", {gold});
    hero.gold -= gold;
    // Emptying the map is the whole refund, since free points are the total less the sum of this
    // map.
    hero.attributes.clear();
    hero.recalc_stats(false);
    return {};
}

// ---- talents -----------------------------------------------------------------------

TalentRoll HeroTraits::roll_talent(Player& hero, bool announce, engine::Rng& rng) {
    // The draw asks through this callback which grade the hero holds; -1 means none, which keeps
    // it apart from a held grade 0.
    const TalentDraw draw = TalentDB::draw(
        [&hero](std::string_view id) {
            auto it = hero.talents.find(id);
            return it == hero.talents.end() ? -1 : it->second;
        },
        hero.is_peerless(), rng);
    // The hero keeps new_grade while the returned roll reports drawn_grade. The two are separate
    // results of the draw, so the roll does not tell which grade the hero now has.
    hero.talents[std::string(draw.id)] = draw.new_grade;
    hero.talent_essence += draw.essence;
    TalentRoll roll{.id = std::string(draw.id), .grade = draw.drawn_grade, .note = roll_note(draw)};
    if (announce) announce_roll(roll);
    return roll;
}

std::string HeroTraits::talent_upgrade_blocker(const Player& hero, std::string_view id) {
    auto it = hero.talents.find(id);
    if (it == hero.talents.end()) return "Chưa có thiên phú này.";
    const int grade = it->second;
    if (grade >= TalentDB::max_grade(hero.is_peerless())) {
        // Two different ends: at VO_SONG there is nothing higher, while below it the cap is the
        // one for heroes without the title, and the text names the title needed.
        if (grade >= TalentDB::VO_SONG) return "Đã tối đa.";
        return engine::format("Cấp Vô Song cần danh hiệu %s.", {AbyssDB::PEERLESS_TITLE});
    }
    const TalentCost cost = TalentDB::upgrade_cost(grade);
    if (hero.talent_essence < cost.essence)
        return engine::format("Cần %d Tinh Hoa Thiên Phú (có %d).", {cost.essence, hero.talent_essence});
    if (hero.gold < cost.gold) return gold_refusal(cost.gold);
    return {};
}

std::string HeroTraits::upgrade_talent(Player& hero, std::string_view id) {
    // Besides refusing, this check guarantees that the talent is held, which the unchecked find on
    // the next line depends on.
    if (std::string why = talent_upgrade_blocker(hero, id); !why.empty()) return why;
    int& grade = hero.talents.find(id)->second;
    // The price belongs to the grade being left, so it is read before the increment. grade is a
    // reference into the hero's map, and raising it stores the new value.
    const TalentCost cost = TalentDB::upgrade_cost(grade);
    hero.talent_essence -= cost.essence;
    hero.gold -= cost.gold;
    ++grade;
    hero.recalc_stats(false);
    return {};
}

std::string HeroTraits::buy_talent_roll(Player& hero) {
    if (hero.advancement < 1) return "Thiên phú mở khi chuyển chức lần 1.";
    // Both prices are tested before either is taken, so lacking gold does not cost the stones.
    if (hero.materials.refine_stone < TalentDB::EXTRA_ROLL_STONES)
        return engine::format("Cần %d Đá Chuyên Tinh.", {TalentDB::EXTRA_ROLL_STONES});
    if (hero.gold < TalentDB::EXTRA_ROLL_GOLD) return gold_refusal(TalentDB::EXTRA_ROLL_GOLD);
    hero.materials.refine_stone -= TalentDB::EXTRA_ROLL_STONES;
    hero.gold -= TalentDB::EXTRA_ROLL_GOLD;
    roll_talent(hero, true);
    hero.recalc_stats(false);
    return {};
}

// ---- the peerless title ----------------------------------------------------------------

void HeroTraits::complete_peerless(Player& hero) {
    if (hero.is_peerless()) return;
    // Set ahead of the draws, because roll_talent passes is_peerless() on to the draw and these
    // rolls should already count as a title holder's.
    hero.progress.peerless = true;
    hero.skill_points += AbyssDB::PEERLESS_SKILL_POINTS;
    hero.bonus_attr_points += AbyssDB::PEERLESS_ATTR_POINTS;
    for (int i = 0; i < AbyssDB::PEERLESS_TALENT_ROLLS; ++i) roll_talent(hero, true);
    // One assembly covers the title, the points and the drawn talents; true is passed here for the
    // full heal, where the other operations pass false.
    hero.recalc_stats(true);
    const std::string title(AbyssDB::PEERLESS_TITLE);
    game().toast(
        engine::format("⚔ %s", {title}),
        engine::format("Vượt Thử Thách Vô Song! +%d điểm kỹ năng, +%d điểm thuộc tính, mở thiên phú cấp "
                       "Vô Song.",
                       {AbyssDB::PEERLESS_SKILL_POINTS, AbyssDB::PEERLESS_ATTR_POINTS}),
        PEERLESS_COLOR);
    // The cast cuts off decimals, so adding 0.5 rounds to the nearest percent: 0.29 * 100 comes
    // out just under 29 in floating point and would otherwise show as 28.
    const auto bonus = static_cast<int>(AbyssDB::PEERLESS_STAT_MULT * 100.0 + 0.5);
    game().reward(engine::format("Danh hiệu: %s — Tấn công/HP/MP/Phòng thủ +%d%%", {title, bonus}),
                  PEERLESS_COLOR);
}

}  // namespace lomavia
