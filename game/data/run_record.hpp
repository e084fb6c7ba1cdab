#pragma once
// A challenge run as one record: the waves to fight, the time limit and what a
// victory pays. Built by the challenge tables (dungeons, stages, trial floors,
// abyss, arena, rifts) and played by the instance runner.
#include <optional>
#include <string>
#include <vector>

namespace lomavia {

// One wave: `count` enemies, each of a type drawn with equal odds from `pool`,
// all at `level`.
struct WaveRecord {
    int count = 0;
    std::vector<std::string> pool;
    int level = 1;
    bool boss = false;
};

// The arena rival who is a duel's single enemy.
struct DuelistRecord {
    int rank = 0;
    std::string name;
    std::string class_id;
    int level = 1;
    int rarity = 0;
    double mult = 1.0;
};

// Lowest and highest rarity index of the items a victory drops.
struct RarityRange {
    int lowest = 0;
    int highest = 4;
    bool operator==(const RarityRange&) const = default;
};

struct RunRecord {
    // "dungeon", "stage", "trial", "abyss", "peerless", "arena" or "rift".
    std::string kind;
    // The run's id, by kind: a dungeon id, or a stage's difficulty id, in
    // `id_text`; the stage number, trial or abyss floor, arena rank or rift
    // tier (1 for the peerless trial) in `id_number`.
    std::string id_text;
    int id_number = 0;
    std::string name;
    std::string theme;
    double mult = 1.0;
    std::vector<WaveRecord> waves;
    double time = 0.0;
    RarityRange rarity;
    int items = 0;
    double gold = 1.0;
    // Resource path of the instance map's music, empty for none.
    std::string music;
    // Only abyss, peerless and rift runs carry modifiers and refine/star drops.
    std::vector<std::string> mods;
    int refine_stones = 0;
    int star_crystals = 0;
    std::optional<DuelistRecord> duelist;
};

}  // namespace lomavia
