#pragma once
// A bar filled in proportion to value between min and max, over a
// background style, with an optional percentage text in its middle.
#include "engine/render/font.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/style_box_flat.hpp"

namespace engine {

class ProgressBar : public Control {
  public:
    explicit ProgressBar(std::string name = "ProgressBar");

    void set_range(double min, double max);
    void set_min(double min) { set_range(min, max_); }
    void set_max(double max) { set_range(min_, max); }
    void set_value(double value);
    double min() const { return min_; }
    double max() const { return max_; }
    double value() const { return value_; }
    // 0..1 share of the range that is filled.
    double ratio() const;
    void set_background_style(StyleBoxPtr style);
    void set_fill_style(StyleBoxPtr style);
    const StyleBoxPtr& background_style() const { return bg_; }
    const StyleBoxPtr& fill_style() const { return fill_; }
    void set_show_percentage(bool show);
    void set_font_size(int size);

    Signal<double> value_changed;

    Vector2 get_minimum_size() const override;

  protected:
    void _draw_control(Canvas& canvas) override;

  private:
    void link(StyleBoxPtr& slot, Connection& link, StyleBoxPtr style);

    double min_ = 0.0, max_ = 100.0, value_ = 0.0;
    StyleBoxPtr bg_, fill_;
    Connection bg_link_, fill_link_;
    bool show_percentage_ = true;
    int font_size_ = 12;
    FontPtr font_;
};

}  // namespace engine
