#pragma once
// The message log at the bottom-left of the HUD: lines stand on the bottom
// edge of a clipping area and grow upward, newest at the bottom. A message
// posted again right after itself counts up ("%s ×%d") instead of adding a
// line. Lines live 10 s, fading over the last 2; the oldest go at once past
// seven lines, and at the end of the frame while the lines are taller than
// the area (the newest always stays).
#include <deque>
#include <string>

#include "engine/render/color.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/vbox_container.hpp"

namespace lomavia {

class MessageLog : public engine::Control {
  public:
    static constexpr float LOG_WIDTH = 320.0f;
    static constexpr float LOG_HEIGHT = 150.0f;
    static constexpr int LOG_MAX_LINES = 7;
    static constexpr double LINE_LIFE = 10.0;
    static constexpr double FADE_TIME = 2.0;
    static constexpr int FONT_SIZE = 14;
    static constexpr engine::Color LINE_COLOR{0.95f, 0.95f, 0.85f};

    struct Line {
        engine::Label* label = nullptr;
        std::string text;
        int count = 1;
        double age = 0.0;
    };

    MessageLog();

    // A posted message (the game's message_posted).
    void post(const std::string& text);
    // Ages the lines, fades them and drops those past their life.
    void update(double delta);
    // Oldest first.
    const std::deque<Line>& lines() const { return lines_; }
    // The column of line labels (placed inside the clipping area).
    const engine::VBoxContainer& column() const { return *column_; }

  private:
    void remove_oldest();
    void queue_trim();
    void trim();

    engine::VBoxContainer* column_ = nullptr;
    std::deque<Line> lines_;
    bool trim_queued_ = false;
};

}  // namespace lomavia
