/*
 * Holds the rift tables and builds a run from a tier, the player's level and a list of modifier
 * ids. roll_mods draws the ids; build_run looks them up through mod, then fills in three ordinary
 * waves, a boss wave and the rewards. The randomness is confined to roll_mods, so equal arguments
 * to build_run give equal runs.
 */
#include "game/data/rift_db.hpp"

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "game/data/table_rows.hpp"

namespace lomavia {

const std::array<ModRecord, 6> RiftDB::MODS = {{
    {.id = "fast", .name = "Cuồng Phong", .desc = "Quái chạy nhanh hơn 40%"},
    {.id = "fury", .name = "Cuồng Nộ", .desc = "Quái tấn công +30%"},
    {.id = "armored", .name = "Giáp Dày", .desc = "Quái nhiều hơn 50% máu"},
    {.id = "volatile", .name = "Bạo Liệt", .desc = "Quái phát nổ khi chết — tránh xa!"},
    {.id = "regen", .name = "Bất Tử", .desc = "Quái hồi 2% máu mỗi giây"},
    {.id = "elite", .name = "Tinh Anh", .desc = "Mỗi đợt có thêm 1 quái tinh anh cực mạnh"},
}};

const std::array<std::string_view, 4> RiftDB::THEMES = {"lair", "astral", "abyss", "forest"};

const std::array<std::string_view, 10> RiftDB::POOL = {"wolf",      "boar",       "sand_spider", "rock_mole",
                                                       "snow_bear", "ice_spirit", "kappa",       "skull",
                                                       "demon_eye", "cyclops"};

const std::array<std::string_view, 6> RiftDB::BOSSES = {"boss_racoon", "boss_samurai", "boss_squid",
                                                        "boss_tengu",  "boss_flam",    "boss_spirit"};

const ModRecord* RiftDB::mod(std::string_view id) {
    return find_row(MODS, id);
}

std::vector<std::string> RiftDB::roll_mods(engine::Rng& rng) {
    std::vector<std::string> ids;
    for (const auto& m : MODS) ids.emplace_back(m.id);
    // Shuffling the whole list and keeping its front makes the two ids differ, which two separate
    // draws would not ensure.
    rng.shuffle(ids);
    ids.resize(2);
    return ids;
}

RunRecord RiftDB::build_run(int tier, int player_level, std::span<const std::string> mods) {
    tier = std::max(1, tier);
    // Integer division: a level 30 player at tier 7 meets level 33 enemies and a level 35 boss.
    const int level = player_level + tier / 2;
    RunRecord run;
    run.kind = "rift";
    run.id_number = tier;
    std::string names;
    for (const std::string& id : mods) {
        const ModRecord* m = mod(id);
        // An unknown id is dropped from the title and the modifier list together, so the two stay
        // in step.
        if (!m) continue;
        if (!names.empty()) names += ", ";
        names += m->name;
        run.mods.push_back(id);
    }
    run.name = engine::format("Bí Cảnh bậc %d [%s]", {tier, names});
    // The clamp above keeps this index from going negative. Tier 1 takes "astral"; "lair" comes at
    // multiples of 4.
    run.theme = THEMES[static_cast<size_t>(tier % 4)];
    run.mult = 1.0 + 0.08 * tier;
    const std::vector<std::string> pool(POOL.begin(), POOL.end());
    // At tier 7 the waves hold 6, 8 and 10 enemies.
    for (int w = 0; w < 3; ++w)
        run.waves.push_back({.count = 5 + 2 * w + tier / 5, .pool = pool, .level = level});
    run.waves.push_back({.count = 1,
                         .pool = {std::string(BOSSES[static_cast<size_t>(tier % 6)])},
                         .level = level + 2,
                         .boss = true});
    run.time = 150.0;
    // Both bounds reach their caps, 6 and 9, at tier 20.
    run.rarity = {.lowest = std::min(2 + tier / 5, 6), .highest = std::min(4 + tier / 4, 9)};
    run.items = 2 + tier / 10;
    run.gold = 2.0;
    run.music = MUSIC;
    return run;
}

}  // namespace lomavia
