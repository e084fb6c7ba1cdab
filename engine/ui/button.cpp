/*
 * Turns pointer events into press and toggle signals and draws the look that fits the current
 * state. _gui_input() captures one pointer at a time in held_ and held_finger_, while inside_
 * tells whether it is over the button. draw_state() works the look out from these flags on demand,
 * so changes to them only need a redraw. Changes that can affect the size go through restyled()
 * instead. get_minimum_size() and _draw_control() must agree on the icon gap and the decoration
 * width, or the content will not fit the space asked for.
 */
#include "engine/ui/button.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

StyleBoxPtr flat(Color bg, Color border) {
    auto s = std::make_shared<StyleBoxFlat>();
    s->set_bg_color(bg);
    s->set_border(1, border);
    s->set_corner_radius(3);
    s->set_content_margin_all(6);
    return s;
}

}  // namespace

Button::Button(std::string text, std::string name) : Control(std::move(name)), text_(std::move(text)) {
    font_ = Font::default_font();
    colors_ = {Color(0.9f, 0.9f, 0.92f), Color(1, 1, 1), Color(0.85f, 0.85f, 0.88f),
               Color(0.5f, 0.5f, 0.55f)};
    // Going through set_style() gives the default styles their change links as well.
    set_style(State::normal, flat(Color(0.18f, 0.19f, 0.24f), Color(0.35f, 0.36f, 0.42f)));
    set_style(State::hover, flat(Color(0.24f, 0.25f, 0.31f), Color(0.5f, 0.5f, 0.58f)));
    set_style(State::pressed, flat(Color(0.11f, 0.11f, 0.15f), Color(0.5f, 0.5f, 0.58f)));
    set_style(State::disabled, flat(Color(0.14f, 0.14f, 0.17f, 0.8f), Color(0.25f, 0.25f, 0.3f)));
}

void Button::restyled() {
    update_minimum_size();
    queue_redraw();
}

void Button::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    restyled();
}

void Button::set_font(FontPtr font) {
    font_ = std::move(font);
    restyled();
}

void Button::set_font_size(int size) {
    font_size_ = size;
    restyled();
}

void Button::set_font_color(State state, Color color) {
    colors_[static_cast<size_t>(state)] = color;
    // A colour cannot change the size, so the minimum size is left alone.
    queue_redraw();
}

void Button::set_style(State state, StyleBoxPtr style) {
    auto i = static_cast<size_t>(state);
    // Without this, edits to a replaced style would still restyle the button. Each state has its
    // own link, so a style shared by several states can be replaced in one and stay linked in the
    // others.
    if (styles_[i]) styles_[i]->changed.disconnect(style_links_[i]);
    styles_[i] = std::move(style);
    if (styles_[i]) style_links_[i] = styles_[i]->changed.connect(this, [this] { restyled(); });
    restyled();
}

void Button::set_icon(TexturePtr icon) {
    icon_ = std::move(icon);
    restyled();
}

void Button::set_expand_icon(bool expand) {
    expand_icon_ = expand;
    restyled();
}

void Button::set_text_align(HAlign align) {
    align_ = align;
    queue_redraw();
}

void Button::set_disabled(bool disabled) {
    if (disabled == disabled_) return;
    disabled_ = disabled;
    // Ends a press in progress: the later release finds held_ false and emits nothing.
    if (disabled) held_ = false;
    queue_redraw();
}

void Button::set_toggle_mode(bool toggle) {
    toggle_mode_ = toggle;
}

void Button::set_pressed(bool pressed_now) {
    // Setting the current value emits nothing, so two buttons that mirror each other through
    // `toggled` do not loop.
    if (pressed_now == toggled_) return;
    toggled_ = pressed_now;
    queue_redraw();
    toggled.emit(toggled_);
}

void Button::set_pressed_no_signal(bool pressed_now) {
    toggled_ = pressed_now;
    queue_redraw();
}

Button::State Button::draw_state() const {
    // The order sets the priority: disabled, then pressed, then hover. When the holding pointer
    // slides off, a plain button loses the pressed look, but one that is toggled on keeps it.
    if (disabled_) return State::disabled;
    if ((held_ && inside_) || (toggle_mode_ && toggled_)) return State::pressed;
    if (is_hovered()) return State::hover;
    return State::normal;
}

const StyleBoxPtr& Button::current_style() const {
    return styles_[static_cast<size_t>(draw_state())];
}

Vector2 Button::get_minimum_size() const {
    Vector2 content;
    if (font_ && !text_.empty()) content = font_->measure(text_, font_size_);
    // Rounded up to whole pixels, so the measured text is not cut short by a fraction.
    content.x = std::ceil(content.x);
    content.y = std::ceil(content.y);
    if (icon_ && !expand_icon_) {
        Vector2 icon(static_cast<float>(icon_->width()), static_cast<float>(icon_->height()));
        // The gap of 4 pixels is added only when text follows the icon; _draw_control() steps over
        // the same gap.
        content.x += icon.x + (text_.empty() ? 0.0f : 4.0f);
        content.y = std::max(content.y, icon.y);
    }
    float deco = decoration_width();
    if (deco > 0.0f) {
        content.x += deco;
        // A check box reports a width of 16 + 6 = 22, so its content is at least 18 high, enough
        // for the 16-pixel box.
        content.y = std::max(content.y, deco - 4.0f);
    }
    Vector2 margins;
    // Takes the largest margins over all the states, so the button does not change size when its
    // state does.
    for (const StyleBoxPtr& s : styles_) {
        if (!s) continue;
        Vector2 m = s->minimum_size();
        margins = {std::max(margins.x, m.x), std::max(margins.y, m.y)};
    }
    return content + margins;
}

Rect2 Button::content_rect() const {
    Rect2 all({}, size_now());
    // The normal style's margins serve every state, so the content stays in place when the look
    // changes.
    const StyleBoxPtr& s = styles_[static_cast<size_t>(State::normal)];
    return s ? s->content_rect(all) : all;
}

void Button::_pointer_cancelled() {
    // Drops the hold quietly: neither button_up nor pressed is emitted.
    held_ = false;
    inside_ = false;
    queue_redraw();
}

void Button::_gui_input(InputEvent& e) {
    bool mouse_left = e.kind == InputKind::mouse_button && e.button == MouseButton::left && !e.emulated;
    bool touch = e.kind == InputKind::touch;
    if (mouse_left || touch) {
        int finger = touch ? e.device : -1;
        if (e.pressed) {
            accept_event();
            // The press has already been accepted, so a disabled or held button still consumes it.
            // A second pointer cannot take over a hold.
            if (disabled_ || held_) return;
            held_ = true;
            inside_ = true;
            held_finger_ = finger;
            queue_redraw();
            button_down.emit();
            return;
        }
        // Only the pointer that began the press can end it.
        if (!held_ || finger != held_finger_) return;
        accept_event();
        // Worked out before the hold is cleared. Clearing comes before the signals, so their
        // handlers see the button as released.
        bool fire = has_point({e.x, e.y});
        held_ = false;
        inside_ = false;
        queue_redraw();
        button_up.emit();
        // disabled_ is tested here because a button_up handler may just have disabled the button.
        if (!fire || disabled_) return;
        // The toggle comes first, so _activated() and handlers of `pressed` read the new value
        // from is_pressed().
        if (toggle_mode_) set_pressed(!toggled_);
        _activated();
        pressed.emit();
        return;
    }
    bool moving = (e.kind == InputKind::mouse_motion && !e.emulated && held_finger_ < 0) ||
                  (e.kind == InputKind::drag && e.device == held_finger_);
    // held_finger_ keeps its value after a release, so matching the pointer is not enough and
    // held_ must be tested too.
    if (moving && held_) {
        bool now = has_point({e.x, e.y});
        // Redraws when the pointer crosses the edge, not on each motion event.
        if (now != inside_) {
            inside_ = now;
            queue_redraw();
        }
        accept_event();
    }
}

void Button::_draw_control(Canvas& canvas) {
    Vector2 size = size_now();
    if (const StyleBoxPtr& s = current_style()) s->draw(canvas, Rect2({}, size));
    Rect2 content = content_rect();
    float deco = _draw_decoration(canvas, content);
    // The icon and text share what the decoration leaves.
    content.position.x += deco;
    content.size.x = std::max(0.0f, content.size.x - deco);

    Color color = colors_[static_cast<size_t>(draw_state())];
    if (icon_ && icon_->width() > 0 && icon_->height() > 0) {
        Vector2 isz(static_cast<float>(icon_->width()), static_cast<float>(icon_->height()));
        Rect2 dest;
        if (expand_icon_ || text_.empty()) {
            // The smaller ratio keeps the aspect: a 32x16 icon in a 64x64 area gets k = 2 and is
            // drawn 64x32, centred. Without expand_icon_, an icon on its own may shrink but not
            // grow.
            float k = std::min(content.size.x / isz.x, content.size.y / isz.y);
            if (!expand_icon_) k = std::min(k, 1.0f);
            Vector2 d = isz * k;
            dest = Rect2(content.position + (content.size - d) * 0.5f, d);
        } else {
            dest = Rect2(content.position.x, content.position.y + std::floor((content.size.y - isz.y) * 0.5f),
                         isz.x, isz.y);
            content.position.x += isz.x + 4.0f;
            // Clamped so that a button narrower than its icon gives the text a width of 0, not a
            // negative one.
            content.size.x = std::max(0.0f, content.size.x - isz.x - 4.0f);
        }
        Color tint = disabled_ ? Color(1, 1, 1, 0.5f) : Color::white();
        canvas.draw_texture_rect_region(icon_, dest, Rect2(), tint);
    }
    if (font_ && !text_.empty()) {
        TextStyle ts;
        ts.size = font_size_;
        ts.color = color;
        ts.align = align_;
        ts.valign = VAlign::center;
        // Text is aligned within the remaining width, so centred text next to an icon sits right
        // of the button's middle.
        ts.box_width = content.size.x;
        ts.box_height = content.size.y;
        canvas.draw_text(*font_, content.position, text_, ts);
    }
}

}  // namespace engine
