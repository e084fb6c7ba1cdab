#pragma once
// The hero's place in the main quest chain: the current step, the kills
// counted for it and its state. Saved as the "quests" record.
#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/signal.hpp"
#include "game/data/quest_db.hpp"

namespace lomavia {

enum class QuestState : uint8_t { available, active, ready, finished };

class QuestLog {
  public:
    static constexpr int CHAIN_LENGTH = QuestDB::STEPS;

    int index = 0;
    int progress = 0;
    QuestState state = QuestState::available;
    engine::Signal<> changed;

    bool is_finished() const { return index >= CHAIN_LENGTH; }

    static std::string_view state_name(QuestState state);
    // The state of a saved text; available for anything else.
    static QuestState state_from_name(std::string_view name);

    nlohmann::json to_save() const;
    // Reads the three fields (index clamped to 0..chain length, progress not
    // below 0); past the chain's end the state is finished whatever was saved.
    void load_save(const nlohmann::json& record);
};

}  // namespace lomavia
