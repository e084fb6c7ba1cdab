/*
 * Lays children out at an offset inside a page, which is the box minus any visible bars.
 * _sort_children measures the content and stores it in content_, from which the bars, page, limits
 * and grabbers are all worked out. Wheel, bar drags and the public setters all go through
 * set_offset, which clamps, queues a new layout and emits scrolled. Public queries flush pending
 * layouts first, while the private helpers read content_ as it stands because layout itself uses
 * them.
 */
#include "engine/ui/scroll_container.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const Color kBarTrack(1.0f, 1.0f, 1.0f, 0.06f);
const Color kBarGrabber(1.0f, 1.0f, 1.0f, 0.35f);
constexpr float kMinGrabber = 16.0f;
}  // namespace

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
    mouse_filter = MouseFilter::stop;
}

void ScrollContainer::set_vertical_mode(ScrollMode mode) {
    v_mode_ = mode;
    update_minimum_size();
    queue_sort();
}

void ScrollContainer::set_horizontal_mode(ScrollMode mode) {
    h_mode_ = mode;
    update_minimum_size();
    queue_sort();
}

// An axis that scrolls asks for no room for its content, so the box can be smaller than what it
// holds. Only an always-shown bar reserves its width here; an automatic one takes its room from
// the page when it appears.
Vector2 ScrollContainer::get_minimum_size() const {
    Vector2 child = largest_child_minimum();
    Vector2 m;
    if (!scrolls(h_mode_)) m.x = child.x;
    if (!scrolls(v_mode_)) m.y = child.y;
    if (v_mode_ == ScrollMode::always_show) m.x += kBarWidth;
    if (h_mode_ == ScrollMode::always_show) m.y += kBarWidth;
    return m;
}

Vector2 ScrollContainer::content_size() const {
    Control::flush_layouts();
    return content_;
}

bool ScrollContainer::v_bar_shown() const {
    if (v_mode_ == ScrollMode::always_show) return true;
    // Compared with the whole box and not with page(), since page() calls this method and would
    // recurse without end. The spare pixel keeps rounding in the layout from bringing up a bar.
    return v_mode_ == ScrollMode::automatic && content_.y > size_now().y + 1.0f;
}

bool ScrollContainer::h_bar_shown() const {
    if (h_mode_ == ScrollMode::always_show) return true;
    return h_mode_ == ScrollMode::automatic && content_.x > size_now().x + 1.0f;
}

Vector2 ScrollContainer::page() const {
    Vector2 s = size_now();
    return {s.x - (v_bar_shown() ? kBarWidth : 0.0f), s.y - (h_bar_shown() ? kBarWidth : 0.0f)};
}

int ScrollContainer::max_scroll_vertical() const {
    Control::flush_layouts();
    if (!scrolls(v_mode_)) return 0;
    // Rounded up so the last part of a pixel can be reached: content of 250.4 on a page of 100
    // gives 151.
    return std::max(0, static_cast<int>(std::ceil(content_.y - page().y)));
}

int ScrollContainer::max_scroll_horizontal() const {
    Control::flush_layouts();
    if (!scrolls(h_mode_)) return 0;
    return std::max(0, static_cast<int>(std::ceil(content_.x - page().x)));
}

bool ScrollContainer::can_scroll_vertically() const {
    Control::flush_layouts();
    return scrolls(v_mode_) && content_.y > page().y + 1.0f;
}

bool ScrollContainer::can_scroll_horizontally() const {
    Control::flush_layouts();
    return scrolls(h_mode_) && content_.x > page().x + 1.0f;
}

// Axis 1 is vertical and 0 horizontal. With content of 400 on a page of 100 the limit is 300, so a
// request for 350 stores 300, and a second one returns false without a signal.
bool ScrollContainer::set_offset(int axis, int value) {
    int limit = axis == 1 ? max_scroll_vertical() : max_scroll_horizontal();
    value = std::clamp(value, 0, limit);
    int& current = axis == 1 ? scroll_.y : scroll_.x;
    if (value == current) return false;
    current = value;
    queue_sort();
    queue_redraw();
    scrolled.emit();
    return true;
}

bool ScrollContainer::set_scroll_vertical(int offset) {
    return set_offset(1, offset);
}
bool ScrollContainer::set_scroll_horizontal(int offset) {
    return set_offset(0, offset);
}

void ScrollContainer::_sort_children() {
    Vector2 size = size_now();
    // Must be set before page() is called, because the bars that narrow the page depend on it.
    content_ = largest_child_minimum();
    Vector2 p = page();
    // For a page 192 wide and content 300 wide, children get 300 if the axis scrolls and 192 if it
    // is disabled. Content of 100 is stretched to 192 either way.
    Vector2 child_size(scrolls(h_mode_) ? std::max(content_.x, p.x) : p.x,
                       scrolls(v_mode_) ? std::max(content_.y, p.y) : p.y);
    // Offsets stay valid when the content shrinks.
    scroll_.x = std::clamp(scroll_.x, 0, std::max(0, static_cast<int>(std::ceil(content_.x - p.x))));
    scroll_.y = std::clamp(scroll_.y, 0, std::max(0, static_cast<int>(std::ceil(content_.y - p.y))));
    // The clamp alone would keep an offset on a disabled axis whose content is larger than the
    // page, so it is cleared here.
    if (!scrolls(h_mode_)) scroll_.x = 0;
    if (!scrolls(v_mode_)) scroll_.y = 0;
    for (Control* c : sortable_children()) {
        Rect2 r(-static_cast<float>(scroll_.x), -static_cast<float>(scroll_.y), child_size.x, child_size.y);
        fit_child_in_rect(c, r);
    }
    (void)size;
    // The grabbers depend on the content size and offsets just computed.
    queue_redraw();
}

bool ScrollContainer::get_child_clip(Rect2& local_rect) const {
    // Leaves the bars' strips out, so children are not shown beneath them.
    local_rect = Rect2({}, page());
    return true;
}

// The length is the visible share of the track, but at least kMinGrabber, and the offset moves it
// over the rest. With a page of 100, content of 400 and an offset of 150, the length is 25 and the
// position 75 * 150 / 300 = 37.5. max is at least 1 to avoid dividing by zero when the content
// fits.
Rect2 ScrollContainer::v_grabber() const {
    Vector2 p = page();
    float track = p.y;
    float len = content_.y > 0 ? std::max(kMinGrabber, track * std::min(1.0f, p.y / content_.y)) : track;
    int max = std::max(1, static_cast<int>(std::ceil(content_.y - p.y)));
    float at = (track - len) * static_cast<float>(scroll_.y) / static_cast<float>(max);
    return Rect2(size_now().x - kBarWidth, at, kBarWidth, len);
}

Rect2 ScrollContainer::h_grabber() const {
    Vector2 p = page();
    float track = p.x;
    float len = content_.x > 0 ? std::max(kMinGrabber, track * std::min(1.0f, p.x / content_.x)) : track;
    int max = std::max(1, static_cast<int>(std::ceil(content_.x - p.x)));
    float at = (track - len) * static_cast<float>(scroll_.x) / static_cast<float>(max);
    return Rect2(at, size_now().y - kBarWidth, len, kBarWidth);
}

void ScrollContainer::_gui_input(InputEvent& e) {
    if (e.kind == InputKind::mouse_button) {
        int dir = 0, axis = 1;
        switch (e.button) {
            case MouseButton::wheel_up:
                dir = -1;
                break;
            case MouseButton::wheel_down:
                dir = 1;
                break;
            case MouseButton::wheel_left:
                dir = -1;
                axis = 0;
                break;
            case MouseButton::wheel_right:
                dir = 1;
                axis = 0;
                break;
            default:
                break;
        }
        if (dir != 0) {
            // A shift-turned wheel scrolls sideways when only that way scrolls.
            if (axis == 1 && !can_scroll_vertically() && can_scroll_horizontally()) axis = 0;
            bool can = axis == 1 ? can_scroll_vertically() : can_scroll_horizontally();
            if (!can) return;  // let an outer box have it
            // Only the press scrolls, but the release is accepted too, so an outer box does not
            // get half of the notch. With a wheel_step of 40, a value of 0.5 still moves 40 pixels
            // and a value of 3 moves 120.
            if (e.pressed) {
                int step = static_cast<int>(static_cast<float>(wheel_step) * std::max(1.0f, e.value));
                int current = axis == 1 ? scroll_.y : scroll_.x;
                set_offset(axis, current + dir * step);
            }
            accept_event();
            return;
        }
        if (e.button == MouseButton::left && !e.emulated) {
            if (!e.pressed) {
                // A release ends the drag wherever the pointer is, and is accepted only if a drag
                // was running.
                if (dragging_axis_ >= 0) accept_event();
                dragging_axis_ = -1;
                return;
            }
            Vector2 at(e.x, e.y);
            if (v_bar_shown() && at.x >= size_now().x - kBarWidth) {
                // A press beside the grabber first jumps one page towards the pointer.
                // drag_offset_ is read after that jump, so a drag that follows starts from the new
                // offset.
                Rect2 g = v_grabber();
                if (!g.has_point(at))
                    set_offset(1, scroll_.y + (at.y < g.position.y ? -1 : 1) * static_cast<int>(page().y));
                dragging_axis_ = 1;
                drag_from_ = at.y;
                drag_offset_ = scroll_.y;
                accept_event();
            } else if (h_bar_shown() && at.y >= size_now().y - kBarWidth) {
                Rect2 g = h_grabber();
                if (!g.has_point(at))
                    set_offset(0, scroll_.x + (at.x < g.position.x ? -1 : 1) * static_cast<int>(page().x));
                dragging_axis_ = 0;
                drag_from_ = at.x;
                drag_offset_ = scroll_.x;
                accept_event();
            }
        }
        return;
    }
    if (e.kind == InputKind::mouse_motion && dragging_axis_ >= 0) {
        bool vertical = dragging_axis_ == 1;
        Vector2 p = page();
        float track = vertical ? p.y : p.x;
        Rect2 g = vertical ? v_grabber() : h_grabber();
        float len = vertical ? g.size.y : g.size.x;
        int max = vertical ? max_scroll_vertical() : max_scroll_horizontal();
        float moved = (vertical ? e.y : e.x) - drag_from_;
        // The offset is worked out from the drag's start, so rounding does not add up over many
        // moves. With a track of 100, a grabber of 25 and a limit of 300, moving 10 pixels scrolls
        // 10 * 300 / 75 = 40. A grabber that fills the track has no room to move, and the test
        // also prevents a division by zero.
        if (track > len)
            set_offset(dragging_axis_, drag_offset_ + static_cast<int>(std::lround(
                                                          moved * static_cast<float>(max) / (track - len))));
        accept_event();
    }
}

void ScrollContainer::_draw_control(Canvas& canvas) {
    Vector2 s = size_now();
    if (v_bar_shown()) {
        canvas.draw_rect(Rect2(s.x - kBarWidth, 0, kBarWidth, page().y), kBarTrack);
        // An always-shown bar keeps its empty track when the content fits.
        if (content_.y > page().y) canvas.draw_rect(v_grabber(), kBarGrabber);
    }
    if (h_bar_shown()) {
        canvas.draw_rect(Rect2(0, s.y - kBarWidth, page().x, kBarWidth), kBarTrack);
        if (content_.x > page().x) canvas.draw_rect(h_grabber(), kBarGrabber);
    }
}

}  // namespace engine
