#pragma once
// A window onto larger content: the children are as large as the box on
// an axis that does not scroll and as large as they need (at least the box)
// on one that does, moved by whole-pixel scroll offsets and cut to the box.
// The wheel scrolls the box under the pointer that can still scroll that
// way (an inner box before the outer one); the bars can be dragged.
#include "engine/ui/container.hpp"

namespace engine {

// `automatic` shows the bar when the content is larger; `never_show`
// scrolls without a bar; `disabled` does not scroll (the content fits).
enum class ScrollMode : uint8_t { disabled, automatic, always_show, never_show };

class ScrollContainer : public Container {
  public:
    static constexpr float kBarWidth = 8.0f;

    explicit ScrollContainer(std::string name = "ScrollContainer");

    void set_vertical_mode(ScrollMode mode);
    void set_horizontal_mode(ScrollMode mode);
    ScrollMode vertical_mode() const { return v_mode_; }
    ScrollMode horizontal_mode() const { return h_mode_; }

    int scroll_vertical() const { return scroll_.y; }
    int scroll_horizontal() const { return scroll_.x; }
    // Clamped to the content; returns whether the offset changed.
    bool set_scroll_vertical(int offset);
    bool set_scroll_horizontal(int offset);
    // Largest offsets (content beyond the visible page).
    int max_scroll_vertical() const;
    int max_scroll_horizontal() const;
    // The content exceeds the page by more than a pixel on that axis.
    bool can_scroll_vertically() const;
    bool can_scroll_horizontally() const;
    // Pixels per wheel notch (times the notch's amount, at least one notch).
    int wheel_step = 40;
    float scroll_bar_width() const { return kBarWidth; }
    // The content size (the largest child minimum) as last laid out.
    Vector2 content_size() const;

    Signal<> scrolled;

    Vector2 get_minimum_size() const override;
    bool get_child_clip(Rect2& local_rect) const override;

  protected:
    void _sort_children() override;
    void _gui_input(InputEvent& event) override;
    void _draw_control(Canvas& canvas) override;

  private:
    bool v_bar_shown() const;
    bool h_bar_shown() const;
    Vector2 page() const;
    Rect2 v_grabber() const;
    Rect2 h_grabber() const;
    bool scrolls(ScrollMode m) const { return m != ScrollMode::disabled; }
    bool set_offset(int axis, int value);

    ScrollMode v_mode_ = ScrollMode::automatic;
    ScrollMode h_mode_ = ScrollMode::automatic;
    struct {
        int x = 0, y = 0;
    } scroll_;
    Vector2 content_;
    int dragging_axis_ = -1;  // 0 horizontal bar, 1 vertical bar
    float drag_from_ = 0.0f;
    int drag_offset_ = 0;
};

}  // namespace engine
