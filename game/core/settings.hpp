#pragma once
// The player's preferences, in the order of the settings file.
#include <cstdint>

namespace lomavia {

struct Settings {
    int last_slot = 1;    // 1..3, the slot selected at start-up
    double master = 0.9;  // bus volumes, 0..1
    double music = 0.7;
    double sfx = 0.8;
    bool fullscreen = true;  // desktop: fullscreen, else a maximised window
    bool auto_potion = true;
    bool quest_guide = true;
    double zoom = 3.0;  // camera zoom, 2.25..4.0
    bool screen_shake = true;
    bool damage_numbers = true;
    bool skill_cutin = true;
    int auto_potion_pct = 30;  // percent of health
    int loot_min_rarity = 0;   // 0..3
    bool touch_controls = false;

    static constexpr double MIN_ZOOM = 2.25;
    static constexpr double MAX_ZOOM = 4.0;
};

}  // namespace lomavia
