#pragma once
// The one look of every screen: the four interface colours and builders for
// panels, labels, bars, buttons and item slots, plus the walk that makes a
// subtree transparent to the pointer. Never instantiated.
//
//   auto* box = window->add_child(UIStyle::panel());
//   box->add_child(UIStyle::label("Túi đồ", 18, UIStyle::ACCENT));
//   auto* ok = box->add_child(UIStyle::button("Đóng"));
//
// No control made here takes keyboard focus: keys act through input actions.
#include <memory>
#include <string>

#include "engine/render/color.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_container.hpp"
#include "engine/ui/progress_bar.hpp"
#include "engine/ui/style_box_flat.hpp"

namespace lomavia {

struct UIStyle {
    UIStyle() = delete;

    static constexpr engine::Color PANEL_BG{0.07f, 0.08f, 0.12f, 0.92f};
    static constexpr engine::Color ACCENT{0.95f, 0.78f, 0.38f};
    static constexpr engine::Color TEXT{0.93f, 0.93f, 0.96f};
    static constexpr engine::Color MUTED{0.65f, 0.67f, 0.75f};
    // The default panel border: ACCENT at alpha 0.55.
    static constexpr engine::Color PANEL_BORDER{0.95f, 0.78f, 0.38f, 0.55f};

    static constexpr engine::Color OUTLINE{0.0f, 0.0f, 0.0f, 0.9f};
    static constexpr int OUTLINE_SIZE = 4;
    static constexpr float WRAP_MIN_WIDTH = 620.0f;
    static constexpr int PANEL_RADIUS = 5;

    static constexpr engine::Color BAR_BG{0.02f, 0.02f, 0.04f, 0.9f};
    static constexpr int BAR_RADIUS = 3;
    // Bars at least this tall carry the "Text" caption label.
    static constexpr float BAR_TEXT_MIN_HEIGHT = 14.0f;
    static constexpr int BAR_TEXT_SIZE = 12;

    static constexpr float BUTTON_MARGIN = 6.0f;
    static constexpr engine::Color BUTTON_BG{0.16f, 0.17f, 0.24f};
    static constexpr engine::Color BUTTON_BORDER{0.95f, 0.78f, 0.38f, 0.5f};
    static constexpr engine::Color BUTTON_HOVER_BG{0.22f, 0.23f, 0.32f};
    static constexpr engine::Color BUTTON_PRESSED_BG{0.1f, 0.1f, 0.15f};
    static constexpr double SOUND_JITTER = 0.03;

    static constexpr engine::Color SLOT_BORDER{0.35f, 0.36f, 0.45f};
    static constexpr engine::Color SLOT_BG{0.12f, 0.13f, 0.18f};
    static constexpr engine::Color SLOT_HOVER_BG{0.2f, 0.21f, 0.28f};
    static constexpr int SLOT_BORDER_WIDTH = 2;
    static constexpr float SLOT_MARGIN = 5.0f;
    static constexpr float SLOT_HOVER_LIGHTEN = 0.3f;

    // A flat box: background, 1 px border on all sides, corner radius 5 and
    // `margin` px of content margin on every side.
    static engine::StyleBoxPtr panel_style(engine::Color bg = PANEL_BG, engine::Color border = PANEL_BORDER,
                                           float margin = 10.0f);
    static std::unique_ptr<engine::PanelContainer> panel();
    // Always outlined in black; with `wrap` it wraps at words and is at least
    // WRAP_MIN_WIDTH wide.
    static std::unique_ptr<engine::Label> label(std::string text, int font_size, engine::Color color = TEXT,
                                                bool wrap = false);
    // A label under `parent` that wraps at words within `width`.
    static engine::Label* add_wrapped(engine::Control& parent, std::string text, int font_size,
                                      engine::Color color, float width);
    // A bar of at least width × height without a percentage; a bar 14 px
    // high or more holds a centred caption label named "Text".
    static std::unique_ptr<engine::ProgressBar> bar(engine::Color fill, float width, float height);
    // The caption label of a bar made by bar(), or null when it has none.
    static engine::Label* bar_text(const engine::ProgressBar& bar);
    // A push button that sounds "ui_accept" on every press and "ui_move" on
    // every pointer entry; its text turns ACCENT while hovered.
    static std::unique_ptr<engine::Button> button(std::string text, int font_size = 14);
    // A silent square slot for an item or skill icon (scaled to fit, centred).
    static std::unique_ptr<engine::Button> slot(float slot_size = 44.0f);
    // Restyles a slot with a 2 px border of `border` (lightened when hovered
    // or pressed); item windows pass the rarity colour.
    static void set_slot_color(engine::Button& slot, engine::Color border);
    // Every control under `node` (itself included) that is not a button of
    // any kind lets the pointer through.
    static void ignore_mouse(engine::Node& node);
    // The first button under `node` with that caption, or null.
    static engine::Button* find_button(const engine::Node& node, std::string_view text);
};

}  // namespace lomavia
