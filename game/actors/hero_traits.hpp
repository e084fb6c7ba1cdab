#pragma once
// The hero's free attribute points and talents: spending and resetting the
// points, drawing talents (on advancement, bought at the astrologer, three
// with the peerless title), raising their grades, and the peerless title's
// grant. Each change that moves a stat assembles the stats again, except a
// bare draw, whose caller does.
//
// Refusable operations return an empty text on success or the Vietnamese reason.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/rng.hpp"
#include "engine/render/color.hpp"
#include "game/actors/player.hpp"

namespace lomavia {

// What one draw gave: the talent, the grade drawn and the note shown with it.
struct TalentRoll {
    std::string id;
    int grade = 0;
    std::string note;  // "mới", "nâng cấp" or "trùng → +N Tinh Hoa"
};

struct HeroTraits {
    HeroTraits() = delete;

    static constexpr int64_t ATTR_RESET_GOLD_PER_LEVEL = 500;
    static constexpr engine::Color PEERLESS_COLOR{1.0f, 0.85f, 0.3f};

    // ---- attributes ----
    static int64_t attr_points_total(const Player& hero);
    static int64_t attr_points_spent(const Player& hero);
    static int64_t attr_points_free(const Player& hero);
    // Spends at most the free points on one stat key.
    static std::string add_attribute(Player& hero, std::string_view key, int64_t points);
    static int64_t attr_reset_gold(const Player& hero);
    static std::string reset_attributes(Player& hero);

    // ---- talents ----
    static TalentRoll roll_talent(Player& hero, bool announce = true,
                                  engine::Rng& rng = engine::global_rng());
    static std::string talent_upgrade_blocker(const Player& hero, std::string_view id);
    static std::string upgrade_talent(Player& hero, std::string_view id);
    static std::string buy_talent_roll(Player& hero);

    // ---- the peerless title ----
    // Once: the flag, skill and attribute points, three announced draws and a full heal.
    static void complete_peerless(Player& hero);
};

}  // namespace lomavia
