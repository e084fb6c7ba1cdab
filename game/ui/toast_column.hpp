#pragma once
// The column of toast cards at the right edge of the HUD: each card fades
// in over 0.25 s, holds 4.5 s, fades out over 0.5 s and is freed; past four
// cards the oldest goes at once. The column closes up as cards leave.
#include <deque>
#include <string>

#include "engine/render/color.hpp"
#include "engine/ui/panel_container.hpp"
#include "engine/ui/vbox_container.hpp"

namespace lomavia {

class ToastColumn : public engine::VBoxContainer {
  public:
    static constexpr float WIDTH = 310.0f;
    static constexpr float TOP = 230.0f;
    // Space kept under the panel the column stands below.
    static constexpr float BELOW_GAP = 6.0f;
    static constexpr float RIGHT_MARGIN = 14.0f;
    static constexpr int SEPARATION = 6;
    static constexpr int MAX_CARDS = 4;
    static constexpr engine::Color CARD_BG{0.08f, 0.07f, 0.12f, 0.94f};
    static constexpr float CARD_MARGIN = 8.0f;
    static constexpr int TITLE_FONT = 14;
    static constexpr int TEXT_FONT = 12;
    static constexpr float TEXT_WIDTH = 290.0f;
    static constexpr double FADE_IN = 0.25;
    static constexpr double HOLD = 4.5;
    static constexpr double FADE_OUT = 0.5;

    ToastColumn();

    // A toast (the game's toast_requested); a card without text shows the title only.
    void toast(const std::string& title, const std::string& text, engine::Color color);
    // Cards on screen, oldest first.
    std::deque<engine::PanelContainer*> cards() const;

    // Anchors the column at the right edge of its parent area, TOP px down.
    void place_on_screen();
    // Moves the column's top to BELOW_GAP px under `bottom` when that lies
    // lower than TOP (the quest tracker grows with its lines), else to TOP.
    void keep_below(float bottom);
};

}  // namespace lomavia
