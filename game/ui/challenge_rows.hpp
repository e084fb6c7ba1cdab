#pragma once
// What the challenge hub lists on each of its tabs, read from the hero's
// progress: the lines above the list and one row per challenge with its
// title, detail, colour and lock, plus the run a row starts. Kept apart
// from the window so that what a hero may enter is decided in one place.
// Never instantiated.
//
//   ChallengeTab tab = ChallengeRows::stages(hero);
//   if (tab.rows[1].lock.empty()) run = ChallengeRows::build(tab.rows[1], hero.level, mods);
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/rgba.hpp"
#include "game/data/run_record.hpp"

namespace lomavia {

class Player;

struct ChallengeRow {
    std::string title;
    std::string detail;
    Rgba color;
    // Empty while the hero may enter; otherwise what the button shows.
    std::string lock;
    // Which run the row starts: the run kind and its id, as the tables take them.
    std::string kind;
    std::string id_text;
    int id_number = 0;
};

struct ChallengeTab {
    std::vector<std::string> intro;
    std::vector<ChallengeRow> rows;
};

struct ChallengeRows {
    ChallengeRows() = delete;

    static constexpr Rgba VIOLET{0.72f, 0.48f, 1.0f, 1.0f};
    static constexpr Rgba PALE_BLUE{0.6f, 0.82f, 1.0f, 1.0f};

    // The tab of an id ("dungeon", "abyss", "stage", "trial", "arena",
    // "rift"); the dungeons for any other. Only the rift reads `rift_mods`.
    static ChallengeTab tab(std::string_view id, const Player& hero, std::span<const std::string> rift_mods);

    static ChallengeTab dungeons(const Player& hero);
    static ChallengeTab abyss(const Player& hero);
    static ChallengeTab stages(const Player& hero);
    static ChallengeTab trial(const Player& hero);
    static ChallengeTab arena(const Player& hero);
    static ChallengeTab rift(const Player& hero, std::span<const std::string> mods);

    // The run of a row for a hero of `level`, built now; empty for a row
    // whose id its table lacks. Only a rift row reads `rift_mods`.
    static std::optional<RunRecord> build(const ChallengeRow& row, int level,
                                          std::span<const std::string> rift_mods);
};

}  // namespace lomavia
