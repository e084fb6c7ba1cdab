/*
 * Turns presses on a round area of the screen into an input action that is held and let go.
 * Pointer events, lost focus, a paused application and a cancelled press all end in set_held(),
 * the one place that changes the held state, sends the action and asks for a redraw. The drawing
 * then reads that state for its alphas.
 */
#include "game/ui/round_button.hpp"

#include <sstream>
#include <vector>

#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/font.hpp"
#include "game/ui/touch_controls.hpp"

namespace lomavia {

using engine::Vector2;

RoundButton::RoundButton(std::string action, std::string text, Vector2 centre, float radius)
    : Control("RoundButton"), action_(std::move(action)), text_(std::move(text)), radius_(radius) {
    mouse_filter = engine::MouseFilter::stop;
    set_position(centre - Vector2(radius, radius));
    set_size({2.0f * radius, 2.0f * radius});
}

void RoundButton::_enter_tree() {
    // The node can enter a tree more than once; a second connection would run release() twice per
    // signal.
    if (hooked_) return;
    hooked_ = true;
    get_tree()->os().focus_lost.connect(this, [this] { release(); });
    get_tree()->os().app_paused.connect(this, [this] { release(); });
}

bool RoundButton::has_point(Vector2 local) const {
    // Measured from the centre of the square, so its corners do not count: a radius of 54 accepts
    // points up to 60 px away.
    return local.distance_to({radius_, radius_}) <= radius_ + HIT_SLACK;
}

void RoundButton::_gui_input(engine::InputEvent& event) {
    // A negative state is an event that is no press or release; it is left unaccepted for others.
    const int state = TouchControls::press_state(event);
    if (state < 0) return;
    accept_event();
    set_held(state == 1);
}

void RoundButton::release() {
    set_held(false);
}

void RoundButton::set_held(bool held) {
    // Sending only on a change keeps presses and releases paired, so release() may be called at
    // any time, even when nothing is held.
    if (held_ == held) return;
    held_ = held;
    TouchControls::send_action(action_, held);
    queue_redraw();
}

void RoundButton::_draw_control(engine::Canvas& canvas) {
    const Vector2 c(radius_, radius_);
    canvas.draw_circle(c, radius_, DISC.with_alpha(held_ ? DISC_HELD_ALPHA : DISC_ALPHA));
    canvas.draw_circle_outline(c, radius_, 48, RING.with_alpha(held_ ? RING_HELD_ALPHA : RING_ALPHA),
                               RING_WIDTH);
    static const engine::FontPtr font = engine::Font::default_font();
    if (!font) return;
    std::vector<std::string> lines;
    std::istringstream in(text_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const int size = radius_ >= BIG_RADIUS ? BIG_FONT : SMALL_FONT;
    const float line_height = static_cast<float>(size) + 2.0f;
    engine::TextStyle style;
    style.size = size;
    style.color = LABEL;
    style.outline_size = LABEL_OUTLINE_SIZE;
    style.outline_color = LABEL_OUTLINE;
    style.align = engine::HAlign::center;
    style.box_width = 2.0f * radius_;
    // Centres the block of lines on the disc, taking a baseline as 0.8 of the font size below the
    // line's top. With radius 54, font 16 and two lines: 54 - 18 + 12.8 = 48.8, then 66.8.
    float baseline =
        radius_ - line_height * static_cast<float>(lines.size()) / 2.0f + 0.8f * static_cast<float>(size);
    for (const std::string& line : lines) {
        canvas.draw_text(*font, {0.0f, baseline - font->ascent(size)}, line, style);
        baseline += line_height;
    }
}

}  // namespace lomavia
