#pragma once
// A reward as one record: the daily reward keys (gold, enhancement stones,
// potions, soul stones, eggs, a gem tier) and the keys the season pass and the
// rank rewards add (skill points, a mount, refine stones, star crystals).
// Zero or an empty id means the key is absent.
#include <cstdint>
#include <string>

namespace lomavia {

class HeroLedger;

struct RewardRecord {
    int64_t gold = 0;
    int64_t enhance_stone = 0;
    int64_t hp_potions = 0;
    int64_t mp_potions = 0;
    int64_t soul_stones = 0;
    int64_t eggs = 0;
    int gem_tier = 0;  // 1-based gem tier of one gem of a random type
    int64_t skill_points = 0;
    std::string mount;
    int64_t refine_stone = 0;
    int64_t star_crystal = 0;

    bool empty() const { return *this == RewardRecord{}; }
    bool operator==(const RewardRecord&) const = default;

    // The daily reward text: "%d vàng", "%d Đá Cường Hóa", "%d Hồn Thạch",
    // "1 ngọc bậc %s", "%d Trứng Thú", "%d bình máu", "%d bình mana" for the
    // keys present, joined by ", ". The other keys are not described here.
    std::string daily_text() const;
    // Gives the daily reward keys: gold, enhancement stones, potions, soul
    // stones, eggs and one gem of a random type at `gem_tier`. The other keys
    // are the caller's to give.
    void grant_daily(HeroLedger& hero) const;
};

}  // namespace lomavia
