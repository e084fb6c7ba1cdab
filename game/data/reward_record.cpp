/*
 * Puts the daily keys of a reward into Vietnamese text and into calls on the hero's ledger. Both
 * methods skip a key that is zero, so an empty record gives an empty string and calls nothing on
 * the hero.
 */
#include "game/data/reward_record.hpp"

#include "engine/core/text_format.hpp"
#include "game/data/gem_db.hpp"
#include "game/data/hero_ledger.hpp"

namespace lomavia {

std::string RewardRecord::daily_text() const {
    std::string out;
    // The comma goes in front of a part when text is already there, so skipped keys leave no gap:
    // 500 gold and 1 egg give "500 vàng, 1 Trứng Thú".
    auto part = [&out](const std::string& p) {
        if (!out.empty()) out += ", ";
        out += p;
    };
    if (gold) part(engine::format("%d vàng", {gold}));
    if (enhance_stone) part(engine::format("%d Đá Cường Hóa", {enhance_stone}));
    if (soul_stones) part(engine::format("%d Hồn Thạch", {soul_stones}));
    if (gem_tier) part(engine::format("1 ngọc bậc %s", {GemDB::tier_name(gem_tier)}));
    if (eggs) part(engine::format("%d Trứng Thú", {eggs}));
    if (hp_potions) part(engine::format("%d bình máu", {hp_potions}));
    if (mp_potions) part(engine::format("%d bình mana", {mp_potions}));
    return out;
}

void RewardRecord::grant_daily(HeroLedger& hero) const {
    if (gold) hero.add_gold(gold);
    if (enhance_stone) hero.add_stones(enhance_stone);
    if (hp_potions || mp_potions) hero.add_potions(hp_potions, mp_potions);
    if (soul_stones) hero.add_soul_stones(soul_stones);
    if (eggs) hero.add_eggs(eggs);
    if (gem_tier) hero.add_gem(GemDB::roll_type_at_tier(gem_tier));
}

}  // namespace lomavia
