/*
 * Decides what an NPC says when the hero talks to it, and what the dialogue's buttons do. open()
 * gives an NPC that is not the current giver a spoken line with a farewell; the giver, or anyone
 * once the quests are finished, goes on to offer(). That picks text and buttons by the log's
 * state, and the buttons' callbacks change the log later, when pressed. A successful claim can
 * call open() again, so one talk can run from reward to next offer.
 */
#include "game/ui/quest_dialog.hpp"

#include "engine/core/node_ref.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text_format.hpp"
#include "game/actors/npc.hpp"
#include "game/actors/player.hpp"
#include "game/systems/quest_log.hpp"
#include "game/ui/dialog_box.hpp"

namespace lomavia {

namespace {
constexpr std::string_view FAREWELL = "Tạm biệt";
constexpr std::string_view FINISHED_TEXT =
    "Con đã làm được tất cả những gì ta nhờ. Cả làng biết ơn con! (Hết chuỗi nhiệm vụ hiện tại)";
}  // namespace

std::string QuestDialog::random_line(const Npc& npc, engine::Rng& rng) {
    if (npc.data.lines.empty()) return {};
    return std::string(rng.pick(npc.data.lines));
}

// hero.quests must be set: both this and offer() dereference it without a test.
void QuestDialog::open(DialogBox& box, Player& hero, Npc& npc) {
    const QuestLog& log = *hero.quests;
    const std::string speaker(npc.data.name);
    // A finished log skips the giver test, so every NPC then leads to offer() and its closing
    // text.
    if (!log.is_finished() && log.giver() != npc.npc_id) {
        std::string text = random_line(npc, engine::global_rng());
        // The random line is drawn before this test, so the elder's fixed text replaces it even
        // when the elder has no lines of its own.
        if (npc.npc_id == "elder" && log.index >= ELDER_SENDS_ON_FROM)
            text = engine::format("Con đã cứu cả làng. Giờ thế giới ngoài kia cần con — hãy tìm %s ở %s.",
                                  {log.giver_name(), log.giver_where()});
        box.show_dialog(speaker, text, {{std::string(FAREWELL)}});
        return;
    }
    offer(box, hero, npc);
}

void QuestDialog::offer(DialogBox& box, Player& hero, Npc& npc) {
    QuestLog& log = *hero.quests;
    const QuestStep& step = log.current();
    const std::string speaker(npc.data.name);
    switch (log.state) {
        case QuestState::available:
            // The callback keeps its own copy of the quests pointer, so accepting does not go
            // through the hero node.
            box.show_dialog(
                speaker,
                engine::format("【%s】\n%s\n\nPhần thưởng: %s", {step.name, step.text, log.reward_text()}),
                {{"Nhận nhiệm vụ", [quests = hero.quests] { quests->accept(); }}, {"Để sau"}});
            return;
        case QuestState::active:
            box.show_dialog(speaker,
                            engine::format("Tiến độ: %d/%d %s. Cố lên con!",
                                           {log.progress, step.count, step.target_name}),
                            {{"Đi đây"}});
            return;
        case QuestState::ready:
            // No farewell: the interact or close key leaves without claiming.
            box.show_dialog(speaker, std::string(step.done_text) + "\n\nPhần thưởng: " + log.reward_text(),
                            {{"Nhận thưởng", [&box, hero_ref = engine::NodeRef<Player>(&hero),
                                              npc_ref = engine::NodeRef<Npc>(&npc)] {
                                  Player* h = hero_ref.get();
                                  if (!h || !h->quests->turn_in(*h)) return;
                                  // The menu again: the next offer, or where its giver stands.
                                  if (Npc* n = npc_ref.get(); n && h->quests->state == QuestState::available)
                                      open(box, *h, *n);
                              }}});
            return;
        default:
            box.show_dialog(speaker, std::string(FINISHED_TEXT), {{std::string(FAREWELL)}});
    }
}

}  // namespace lomavia
