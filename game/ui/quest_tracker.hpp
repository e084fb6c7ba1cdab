#pragma once
// The panel under the map panel that says what the hero is doing: the
// running challenge's status, or where the main quest stands (whom to see
// for the next step, the kills counted, or whom to report to), with the
// world boss's status as a last line while one is out.
//
//   tracker->refresh(QuestTracker::text(hero.quests.get(), run_status, boss_status));
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/label.hpp"
#include "engine/ui/panel_container.hpp"

namespace lomavia {

class QuestLog;

class QuestTracker : public engine::PanelContainer {
  public:
    static constexpr float WIDTH = 240.0f;
    static constexpr float WRAP_WIDTH = 220.0f;
    static constexpr int FONT_SIZE = 13;
    static constexpr std::string_view DONE_TEXT = "Đã hoàn thành mọi nhiệm vụ!";

    QuestTracker();

    void refresh(const std::string& text);
    engine::Label& label() const { return *label_; }

    // The line for the quest log's state (the finished chain without a log).
    static std::string quest_text(const QuestLog* quests);
    // `run_status` replaces the quest's line during a challenge run; a
    // non-empty `boss_status` goes on a line of its own last.
    static std::string text(const QuestLog* quests, const std::optional<std::string>& run_status,
                            const std::string& boss_status);

  private:
    engine::Label* label_ = nullptr;
};

}  // namespace lomavia
