/*
 * Shows the hero's current task in a panel with one wrapping label. The static text() and
 * quest_text() build the string from the log and status lines passed in, without touching the
 * panel, and refresh() then puts the result in the label.
 */
#include "game/ui/quest_tracker.hpp"

#include "engine/core/text_format.hpp"
#include "game/data/npc_db.hpp"
#include "game/data/quest_db.hpp"
#include "game/systems/quest_log.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

QuestTracker::QuestTracker() {
    set_name("QuestTracker");
    set_style(UIStyle::panel_style());
    set_custom_minimum_size({WIDTH, 0.0f});
    label_ = add_child(UIStyle::label("", FONT_SIZE));
    label_->set_autowrap(true);
    label_->set_custom_minimum_size({WRAP_WIDTH, 0.0f});
}

void QuestTracker::refresh(const std::string& text) {
    // The label is set only when the text differs, so repeated calls with the same text cost just
    // a comparison.
    if (label_->text() != text) label_->set_text(text);
}

std::string QuestTracker::quest_text(const QuestLog* quests) {
    // A null log gives a null step, so the test below returns before it reads quests->state. An
    // index without a step also counts as done.
    const QuestStep* step = quests ? QuestDB::step(quests->index) : nullptr;
    if (!step || quests->state == QuestState::finished) return std::string(DONE_TEXT);
    const NpcRecord& giver = NpcDB::get_data(QuestDB::giver(*step));
    switch (quests->state) {
        case QuestState::available:
            return engine::format("[!] Gặp %s (%s) để nhận nhiệm vụ mới.", {giver.name, giver.where});
        case QuestState::active:
            return engine::format("Nhiệm vụ: %s\n%s: %d/%d",
                                  {step->name, step->target_name, quests->progress, step->count});
        case QuestState::ready:
            return engine::format("Nhiệm vụ: %s\n✔ Hoàn thành — về gặp %s", {step->name, giver.name});
        default:
            return std::string(DONE_TEXT);
    }
}

std::string QuestTracker::text(const QuestLog* quests, const std::optional<std::string>& run_status,
                               const std::string& boss_status) {
    // A run status that is present but empty still replaces the quest's line; only an absent one
    // falls back to quest_text().
    std::string out = run_status ? *run_status : quest_text(quests);
    if (!boss_status.empty()) out += "\n" + boss_status;
    return out;
}

}  // namespace lomavia
