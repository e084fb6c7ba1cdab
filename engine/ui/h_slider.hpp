#pragma once
// A horizontal slider: a value between min and max in steps, set by
// pressing on the track or dragging the grabber (mouse or finger).
#include "engine/ui/control.hpp"

namespace engine {

class HSlider : public Control {
  public:
    explicit HSlider(std::string name = "HSlider");

    void set_range(double min, double max);
    void set_step(double step);
    // Snapped to the step and clamped; emits value_changed when it changes.
    void set_value(double value);
    void set_value_no_signal(double value);
    double value() const { return value_; }
    double min() const { return min_; }
    double max() const { return max_; }
    double step() const { return step_; }
    void set_editable(bool editable) { editable_ = editable; }
    // The value a press at local x gives.
    double value_at(float x) const;
    bool is_dragging() const { return dragging_; }

    Color track_color{0.15f, 0.15f, 0.2f, 1.0f};
    Color fill_color{0.95f, 0.78f, 0.38f, 1.0f};
    Color grabber_color{0.93f, 0.93f, 0.96f, 1.0f};

    Signal<double> value_changed;
    Signal<> drag_ended;

    Vector2 get_minimum_size() const override { return {40.0f, 18.0f}; }
    void _pointer_cancelled() override;

  protected:
    void _gui_input(InputEvent& event) override;
    void _draw_control(Canvas& canvas) override;

  private:
    double snapped(double value) const;
    static constexpr float kGrabber = 7.0f;

    double min_ = 0.0, max_ = 100.0, step_ = 1.0, value_ = 0.0;
    bool editable_ = true;
    bool dragging_ = false;
    int finger_ = -1;
};

}  // namespace engine
