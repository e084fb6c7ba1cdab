#pragma once
// A vertical scroll box around a window's content column: as tall as the
// content up to the screen's height less `reserve`, then it scrolls, with
// room made for the scroll bar. Every wheel notch over it scrolls a fixed
// step and goes no further.
//
//   window->add_child(AutoScroll::wrap(std::move(column), 80));
#include <memory>

#include "engine/core/node_ref.hpp"
#include "engine/ui/scroll_container.hpp"

namespace lomavia {

class AutoScroll : public engine::ScrollContainer {
  public:
    static constexpr float WHEEL_STEP = 60.0f;
    static constexpr float MIN_HEIGHT = 160.0f;
    static constexpr float BAR_GAP = 4.0f;

    AutoScroll();

    // A new box holding `content`, which expands to the box's width.
    static std::unique_ptr<AutoScroll> wrap(std::unique_ptr<engine::Control> content,
                                            float reserve_px = 120.0f);

    // Pixels of screen height kept free.
    float reserve = 120.0f;
    engine::Control* content() const { return content_.get(); }
    // Sizes the box to its content and the screen. Done by itself at every
    // layout of the box (its first, the one after a hidden window is shown,
    // and every change of the content's minimum size) and when the screen
    // changes.
    void fit();
    // Whether the content was taller than the box allows at the last fit.
    bool scrolls() const { return scrolls_; }

    void _process(double delta) override;

  protected:
    void _gui_input(engine::InputEvent& event) override;
    void _sort_children() override;

  private:
    float screen_height() const;

    engine::NodeRef<engine::Control> content_;
    float fitted_screen_h_ = -1.0f;
    bool scrolls_ = false;
};

}  // namespace lomavia
