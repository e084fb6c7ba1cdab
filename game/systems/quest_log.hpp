#pragma once
// The hero's place in the main quest chain: the current step, the kills
// counted for it and its state. A step is offered by its giver, accepted,
// fulfilled by kills of its target types and turned in at the giver for its
// reward; then the next step is on offer. Saved as the "quests" record.
//
//   log.accept();                 // the giver's offer taken
//   log.on_kill("slime");         // every enemy kill of the game
//   if (log.turn_in(hero)) ...    // the reward handed out, the next step offered
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/signal.hpp"
#include "game/data/quest_db.hpp"

namespace lomavia {

class Player;

enum class QuestState : uint8_t { available, active, ready, finished };

class QuestLog {
  public:
    static constexpr int CHAIN_LENGTH = QuestDB::STEPS;

    int index = 0;
    int progress = 0;
    QuestState state = QuestState::available;
    // After every change of the three fields; readers poll.
    engine::Signal<> changed;

    bool is_finished() const { return index >= CHAIN_LENGTH; }

    // The current step; an empty step once the chain is done.
    const QuestStep& current() const;
    // The current step's giver; the elder once the chain is done.
    std::string_view giver() const;
    std::string_view giver_name() const;
    // The map the giver stands on; empty when its row names none.
    std::string_view giver_where() const;

    // Starts the offered step at progress 0; nothing in any other state.
    void accept();
    // Counts a kill of one of the active step's target types, up to its
    // count; reaching the count makes the step ready to turn in.
    void on_kill(std::string_view enemy_type);
    // Hands the ready step's reward to the hero and offers the next step.
    // False (nothing given) when no step is ready or an item reward finds
    // the bag full.
    bool turn_in(Player& hero);
    // The current step's reward for the giver's dialogue; empty once done.
    std::string reward_text() const;

    static std::string_view state_name(QuestState state);
    // The state of a saved text; available for anything else.
    static QuestState state_from_name(std::string_view name);

    nlohmann::json to_save() const;
    // Reads the three fields (index clamped to 0..chain length, progress not
    // below 0); past the chain's end the state is finished whatever was saved.
    void load_save(const nlohmann::json& record);

  private:
    void give_item(Player& hero, const QuestReward& reward) const;
};

}  // namespace lomavia
