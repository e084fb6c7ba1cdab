#pragma once
// A push button: text (and an optional icon scaled to fit), a box style
// and a font colour per state, disabled state and toggle mode. A press of
// the left button of a real mouse or of a finger captures that pointer;
// the button fires (`pressed`, and `toggled` in toggle mode) when the same
// pointer lifts inside it, never on a release outside. Mouse events the
// platform makes up from touches are left alone, so a finger acts once.
#include <array>
#include <string>

#include "engine/render/font.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/style_box_flat.hpp"

namespace engine {

class Button : public Control {
  public:
    enum class State : uint8_t { normal, hover, pressed, disabled };
    static constexpr size_t kStates = 4;

    explicit Button(std::string text = {}, std::string name = "Button");

    void set_text(std::string text);
    const std::string& text() const { return text_; }
    void set_font(FontPtr font);
    void set_font_size(int size);
    int font_size() const { return font_size_; }
    void set_font_color(State state, Color color);
    Color font_color(State state) const { return colors_[static_cast<size_t>(state)]; }
    // A null style draws nothing in that state.
    void set_style(State state, StyleBoxPtr style);
    const StyleBoxPtr& style(State state) const { return styles_[static_cast<size_t>(state)]; }
    void set_icon(TexturePtr icon);
    const TexturePtr& icon() const { return icon_; }
    // The icon fills the content area keeping its aspect (else its own size).
    void set_expand_icon(bool expand);
    void set_text_align(HAlign align);

    void set_disabled(bool disabled);
    bool is_disabled() const { return disabled_; }
    void set_toggle_mode(bool toggle);
    bool toggle_mode() const { return toggle_mode_; }
    // The toggled state (toggle mode); setting it emits `toggled`.
    void set_pressed(bool pressed);
    bool is_pressed() const { return toggled_; }
    // Set without emitting.
    void set_pressed_no_signal(bool pressed);
    // A pointer holds the button down (and is over it).
    bool is_held() const { return held_ && inside_; }
    // The state the button draws in now.
    State draw_state() const;

    Signal<> pressed;
    Signal<bool> toggled;
    Signal<> button_down;
    Signal<> button_up;

    Vector2 get_minimum_size() const override;
    void _pointer_cancelled() override;

  protected:
    void _gui_input(InputEvent& event) override;
    void _hover_changed() override { queue_redraw(); }
    void _draw_control(Canvas& canvas) override;
    // Drawn before the text (check boxes draw their box here); returns the
    // width taken at the left of the content.
    virtual float _draw_decoration(Canvas& /*canvas*/, const Rect2& /*content*/) { return 0.0f; }
    virtual float decoration_width() const { return 0.0f; }
    // Runs when a press lifts inside, before `pressed` is emitted.
    virtual void _activated() {}
    const StyleBoxPtr& current_style() const;
    Rect2 content_rect() const;
    FontPtr font_;

  private:
    void restyled();

    std::string text_;
    int font_size_ = 16;
    std::array<Color, kStates> colors_;
    std::array<StyleBoxPtr, kStates> styles_;
    std::array<Connection, kStates> style_links_;
    TexturePtr icon_;
    bool expand_icon_ = false;
    HAlign align_ = HAlign::center;
    bool disabled_ = false;
    bool toggle_mode_ = false;
    bool toggled_ = false;
    bool held_ = false;
    bool inside_ = false;
    int held_finger_ = -1;  // -1: the mouse
};

}  // namespace engine
