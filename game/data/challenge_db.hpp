#pragma once
// Challenge runs of the envoy: the three fixed dungeons, the stages of each
// difficulty and the floors of the trial tower, each built as a RunRecord.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/rgba.hpp"
#include "game/data/run_record.hpp"

namespace lomavia {

struct DungeonRecord {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
    int req_level = 1;
    std::string_view theme = "meadow";
    int level_offset = 0;
    double mult = 1.0;
    int waves = 1;
    std::array<std::string_view, 3> pool{};
    std::string_view boss;
    RarityRange rarity;
    int items = 1;
    double gold = 1.0;
    double time = 180.0;
    std::string_view music;
};

struct DifficultyRecord {
    std::string_view id;
    std::string_view name;
    double mult = 1.0;
    RarityRange rarity;
    Rgba color;
};

struct ChallengeDB {
    ChallengeDB() = delete;

    static const std::array<DungeonRecord, 3> DUNGEONS;
    static constexpr int STAGE_COUNT = 60;
    // In the window's row order (normal, hard, hell).
    static const std::array<DifficultyRecord, 3> STAGE_DIFFICULTIES;
    static const std::array<std::string_view, 3> STAGE_ORDER;
    static const std::array<std::string_view, 5> STAGE_POOL;
    static constexpr std::string_view MUSIC_DIR = "assets/ninja_adventure/music/";

    // nullptr for an id not in the table.
    static const DungeonRecord* dungeon(std::string_view id);
    static const DifficultyRecord* difficulty(std::string_view id);

    static int stage_level(int n);
    static int trial_level(int floor);

    // "dungeon" with a dungeon id in `id_text`; "stage" with the difficulty in
    // `id_text` and the stage number in `id_number`; any other kind builds the
    // trial floor `id_number`. The record keeps `kind` as given. Empty when a
    // dungeon or difficulty id is not in its table.
    static std::optional<RunRecord> build_run(std::string_view kind, std::string_view id_text, int id_number,
                                              int player_level);
    static std::optional<RunRecord> build_dungeon(std::string_view dungeon_id, int player_level);
    static std::optional<RunRecord> build_stage(std::string_view difficulty_id, int n);
    static RunRecord build_trial(int floor, std::string_view kind = "trial");

    // What a victory pays, from the last wave's level L: gold
    // (60 + 25 L) x gold x mult, experience (40 + 3 L^2) x mult, and
    // 2 + 2 x items soul stones.
    static int victory_level(const RunRecord& run);
    static int64_t victory_gold(const RunRecord& run);
    static int64_t victory_exp(const RunRecord& run);
    static int64_t victory_soul_stones(const RunRecord& run);
};

}  // namespace lomavia
