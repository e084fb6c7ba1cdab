#pragma once
// The quest giver's menu in the dialogue box: the step on offer with its
// reward, the kills counted so far, the thanks and the reward of a ready
// step, or, when another NPC gives the current step, a line of its own
// (the elder points the hero to the next giver once the village is saved).
//
//   QuestDialog::open(*hud->dialog, hero, npc);
#include <string>

namespace engine {
class Rng;
}

namespace lomavia {

class DialogBox;
class Npc;
class Player;

class QuestDialog {
  public:
    QuestDialog() = delete;

    // From this step on the elder sends the hero on instead of chatting.
    static constexpr int ELDER_SENDS_ON_FROM = 5;

    static void open(DialogBox& box, Player& hero, Npc& npc);
    // One of the NPC's own lines, at random; empty when it has none.
    static std::string random_line(const Npc& npc, engine::Rng& rng);

  private:
    static void offer(DialogBox& box, Player& hero, Npc& npc);
};

}  // namespace lomavia
