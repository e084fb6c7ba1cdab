#pragma once
// The arena: a ladder of 30 ranks, each held by a fixed rival whom the hero
// duels to climb; won duels pay honor, which the honor shop takes.
#include <array>
#include <string>
#include <string_view>

#include "game/data/run_record.hpp"
#include "game/data/shop_offer.hpp"

namespace lomavia {

struct ArenaDB {
    ArenaDB() = delete;

    static constexpr int RANKS = 30;
    // The rank of a hero who has none yet (RANKS + 1).
    static constexpr int UNRANKED = RANKS + 1;
    static constexpr double DUEL_TIME = 120.0;
    static constexpr int MIN_LEVEL = 5;
    static constexpr std::string_view MUSIC = "assets/ninja_adventure/music/theme_fight.ogg";
    static const std::array<std::string_view, 4> CLASSES;
    static const std::array<std::string_view, RANKS> NAMES;  // by rank - 1
    static const std::array<ShopOffer, 6> SHOP;

    // The rank a hero of that rank duels: the one above, rank 30 when
    // unranked (or no rank), rank 1 again for the champion.
    static int challenge_rank(int hero_rank);
    // The rival of a rank; every field but `rank` reads the rank clamped to 1..30.
    static DuelistRecord opponent(int rank);
    // 10 + 3 × (30 − rank), not clamped.
    static int honor_for(int rank);
    // The duel of a rank, clamped to 1..30.
    static RunRecord build_run(int rank);
};

}  // namespace lomavia
