#pragma once
// A box style drawn over the control's rectangle; children are placed by
// their own anchors (see PanelContainer for one that lays them out).
#include "engine/ui/control.hpp"
#include "engine/ui/style_box_flat.hpp"

namespace engine {

class Panel : public Control {
  public:
    explicit Panel(std::string name = "Panel");
    void set_style(StyleBoxPtr style);
    const StyleBoxPtr& style() const { return style_; }

  protected:
    void _draw_control(Canvas& canvas) override;

  private:
    StyleBoxPtr style_;
    Connection link_;
};

}  // namespace engine
