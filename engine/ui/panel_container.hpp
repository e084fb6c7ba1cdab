#pragma once
// A box style behind its children, which sit inside the style's content
// margins. The style may be shared and changed at run time.
#include "engine/ui/container.hpp"
#include "engine/ui/style_box_flat.hpp"

namespace engine {

class PanelContainer : public Container {
  public:
    explicit PanelContainer(std::string name = "PanelContainer");

    void set_style(StyleBoxPtr style);
    const StyleBoxPtr& style() const { return style_; }
    // The look used when no style is set.
    static StyleBoxPtr default_style();

    Vector2 get_minimum_size() const override;

  protected:
    void _sort_children() override;
    void _draw_control(Canvas& canvas) override;

  private:
    StyleBoxPtr style_;
    Connection style_changed_;
};

}  // namespace engine
