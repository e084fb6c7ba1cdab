#pragma once
// The story: one fixed chain of 25 quest steps, five per chapter, each asking
// for kills of given enemy types and paying a reward at the step's giver.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/data/item_record.hpp"

namespace lomavia {

struct QuestReward {
    int64_t exp = 0;  // granted last
    int64_t gold = 0;
    int64_t hp_potions = 0;
    int64_t mp_potions = 0;
    int64_t soul_stones = 0;
    std::optional<ItemSlot> item_slot;  // one item generated for this slot
    int item_rarity = 1;
};

struct QuestStep {
    std::string_view giver;  // empty: the elder
    std::string_view name;
    std::vector<std::string_view> targets;  // enemy type ids whose kills count
    std::string_view target_name;
    int count = 1;
    std::string_view text;       // the request when offering the step
    std::string_view done_text;  // the thanks when it is ready to turn in
    QuestReward reward;

    bool counts(std::string_view enemy_type) const;
};

struct QuestDB {
    QuestDB() = delete;

    static constexpr std::string_view DEFAULT_GIVER = "elder";
    static constexpr int STEPS = 25;
    static const std::array<QuestStep, STEPS> CHAIN;

    // The step at index, or nothing once the chain is finished (or before it).
    static const QuestStep* step(int index);
    // The step's giver, the elder when it names none.
    static std::string_view giver(const QuestStep& step);
};

}  // namespace lomavia
