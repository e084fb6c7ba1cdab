/*
 * Turns skill records and the hero's progress into the strings the skill window shows, reading
 * data and changing nothing. describe lists one record's figures. step_label and preview both
 * switch on the word HeroBook::skill_next_step returns, so a button and the line beside it speak
 * of the same step. Both return an empty string for a step they have no text for.
 */
#include "game/ui/skill_texts.hpp"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/text_format.hpp"
#include "game/actors/hero_book.hpp"
#include "game/actors/hero_loadout.hpp"
#include "game/data/skill_db.hpp"
#include "game/data/talent_db.hpp"

namespace lomavia {

namespace {

// Rounds to nearest, since a ratio times 100 can land just under a whole number: 114.99999 shows
// as 115, where a plain cast would give 114.
int rounded(double v) {
    return static_cast<int>(std::lround(v));
}

std::string joined(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : std::string(sep)) + p;
    return out;
}

// Percent of a weight out of 10000, with no trailing zeros: 550 -> "5.5".
std::string weight_percent(int64_t weight) {
    // Two decimals hold any weight exactly. 550 gives "5.50", then "5.5"; 3000 gives "30.00", and
    // the dot stops the loop at "30.", so the zero of 30 survives.
    std::string text = engine::fixed(static_cast<double>(weight) / 100.0, 2);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// The star crystals in the cost decide both the verb and whether the crystal part is written at
// all.
std::string refine_label(int level) {
    const RefineCost cost = SkillDB::refine_cost(level);
    const bool awakens = cost.star_crystals > 0;
    const std::string stars =
        awakens ? engine::format(" · %d Ma Thạch", {cost.star_crystals}) : std::string();
    return engine::format("%s: %s điểm · %d Đá · %s vàng%s",
                          {awakens ? "Thức tỉnh" : "Chuyên tinh", SkillTexts::short_number(cost.skill_points),
                           cost.stones, SkillTexts::short_number(cost.gold), stars});
}

}  // namespace

std::string SkillTexts::short_number(int64_t n) {
    // Largest unit first. Thousands are cut, not rounded: 12999 gives "12k", while 9999 stays
    // whole.
    if (n >= 1000000) return engine::format("%.1fM", {static_cast<double>(n) / 1000000.0});
    if (n >= 10000) return engine::format("%dk", {n / 1000});
    return engine::format("%d", {n});
}

std::string SkillTexts::describe(const SkillRecord& s) {
    std::vector<std::string> parts;
    if (s.power) parts.push_back(engine::format("Sát thương %d%%", {rounded(*s.power * 100.0)}));
    // A single hit is the plain case and goes unsaid; the same holds for ticks.
    if (s.count && *s.count > 1) parts.push_back(engine::format("%d mũi", {*s.count}));
    if (s.ticks && *s.ticks > 1) parts.push_back(engine::format("%d đợt", {*s.ticks}));
    if (s.radius) parts.push_back(engine::format("Phạm vi %d", {rounded(*s.radius)}));
    // The shield is a fraction and is multiplied by 100, but the reduction is printed as stored,
    // in percent already; a record without one shows 0.
    if (s.shield)
        parts.push_back(engine::format("Khiên %d%% HP, giảm %d%% sát thương",
                                       {rounded(*s.shield * 100.0), rounded(s.reduction.value_or(0.0))}));
    if (s.stun) parts.push_back(engine::format("Choáng %.2fs", {*s.stun}));
    if (s.slow) parts.push_back(engine::format("Làm chậm %.1fs", {*s.slow}));
    parts.push_back(engine::format("Hồi %.1fs", {s.cooldown}));
    parts.push_back(engine::format("%d MP", {rounded(s.mp)}));
    return joined(parts, "  •  ");
}

std::string SkillTexts::step_label(const Player& hero, int index) {
    // Costs are looked up by the level being bought, lv + 1, except for refining, which is priced
    // at the present level.
    const std::string_view step = HeroBook::skill_next_step(hero, index);
    const int lv = HeroLoadout::skill_level(hero, index);
    if (step == "learn") return engine::format("Học (1 điểm, %d vàng)", {SkillDB::learn_gold(index)});
    if (step == "upgrade")
        return engine::format("Nâng (1 điểm, %d vàng)", {SkillDB::upgrade_gold(index, lv + 1)});
    if (step == "refine") return refine_label(lv);
    if (step == "ascend")
        return engine::format("Lv%d: %s điểm kỹ năng", {lv + 1, short_number(SkillDB::ascend_sp(lv + 1))});
    return {};
}

std::string SkillTexts::preview(const Player& hero, int index) {
    const SkillRecord* row = SkillDB::skill_at(HeroLoadout::book_key(hero), index);
    if (!row) return {};
    const std::string_view step = HeroBook::skill_next_step(hero, index);
    const int lv = HeroLoadout::skill_level(hero, index);
    // Scaling starts from the book's own row and the target level, not from the hero's already
    // scaled skill, so bonuses do not pile up.
    if (step == "upgrade") return "Cấp sau: " + describe(SkillDB::scaled(*row, lv + 1));
    // Refining keeps the level and sets the refined flag; ascending, below, raises the level by
    // one and shows it unrefined.
    if (step == "refine")
        return engine::format("→ %s: %s",
                              {SkillDB::tier_name(lv, true), describe(SkillDB::scaled(*row, lv, true))});
    if (step == "ascend")
        return engine::format("→ Lv%d %s: %s", {lv + 1, SkillDB::tier_name(lv + 1, false),
                                                describe(SkillDB::scaled(*row, lv + 1, false))});
    return {};
}

std::string SkillTexts::odds_line(bool peerless) {
    std::vector<std::string> parts;
    // The loop includes top, so a hero who is not peerless gets the grades up to the one below
    // VO_SONG.
    const int top = peerless ? TalentDB::VO_SONG : TalentDB::VO_SONG - 1;
    for (int g = 0; g <= top; ++g)
        parts.push_back(engine::format(
            "%s %s%%", {TalentDB::grade_name(g), weight_percent(TalentDB::WEIGHTS[static_cast<size_t>(g)])}));
    return "Mỗi lần chuyển chức +1 lượt; Ngộ Đạo ở Tháp Chiêm Tinh. Tỉ lệ: " + joined(parts, " · ");
}

}  // namespace lomavia
