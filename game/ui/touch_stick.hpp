#pragma once
// The floating movement stick of the touch layer: the area in the lower
// left where a finger (or the real mouse) going down places the stick.
// Once the finger has moved TAP_MAX_MOVE px the knob follows it (at most
// STICK_RADIUS from the centre) and the four move actions are pressed with
// the deflection; a finger that lifts quickly without moving is a tap
// instead (`tapped`, with the point in the base layout). Mouse events the
// platform makes up from touches are left alone; every other event the area
// gets is consumed, so a second finger put down here does nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/render/color.hpp"
#include "engine/ui/control.hpp"

namespace lomavia {

class TouchStick : public engine::Control {
  public:
    static constexpr float STICK_RADIUS = 70.0f;
    static constexpr engine::Rect2 STICK_ZONE{0.0f, 230.0f, 620.0f, 390.0f};
    static constexpr float TAP_MAX_MOVE = 14.0f;
    static constexpr int64_t TAP_MAX_MS = 350;
    // Axis values below this release both actions of the axis.
    static constexpr float AXIS_DEAD = 0.2f;
    static constexpr std::array<std::string_view, 4> MOVE_ACTIONS = {"move_left", "move_right", "move_up",
                                                                     "move_down"};
    static constexpr engine::Vector2 REST{130.0f, 510.0f};
    static constexpr float REST_KNOB = 26.0f;
    static constexpr float KNOB = 28.0f;

    TouchStick();

    // Called with the release point of a tap (base layout coordinates).
    std::function<void(engine::Vector2)> tapped;

    bool is_active() const { return finger_ != Finger::none; }
    bool moved() const { return moved_; }
    // In base layout coordinates.
    engine::Vector2 centre() const { return centre_; }
    engine::Vector2 knob() const { return knob_; }
    // Lets go of the stick: no finger, the four move actions released.
    void end();

    void _enter_tree() override;
    void _pointer_cancelled() override { end(); }

  protected:
    void _gui_input(engine::InputEvent& event) override;
    void _draw_control(engine::Canvas& canvas) override;

  private:
    enum class Finger { none, touch, mouse };

    bool is_finger(const engine::InputEvent& event) const;
    void start(Finger finger, int index, engine::Vector2 at);
    void follow(engine::Vector2 at);
    void finish(engine::Vector2 at);
    void drive_axis(float value, int negative);
    void send(int action, float strength);

    Finger finger_ = Finger::none;
    int index_ = 0;
    engine::Vector2 centre_;
    engine::Vector2 knob_;
    bool moved_ = false;
    int64_t down_ms_ = 0;
    std::array<float, 4> sent_{};  // the strength each move action was last given
    bool hooked_ = false;
};

}  // namespace lomavia
