#pragma once
// The touch layer of the HUD: a transparent full-screen control holding
// the floating movement stick (lower left), six round buttons (lower
// right) and tap-to-walk: a short tap on the world, or in the stick area,
// sends the hero walking to the point under it (or at the enemy or NPC
// there). Everything reaches the game as input actions, exactly as keys
// do. The layer also draws the pulsing marker of the hero's walk target.
// The HUD makes it only in touch mode and hides it while a window is open.
//
//   auto touch = std::make_unique<TouchControls>();
//   touch->player = hero;
//   hud_root->add_child(std::move(touch), frame_layer_index + 1);
//   TouchControls::bind_action(*slot, "skill_1");    // a skill-bar slot as a button
#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/render/color.hpp"
#include "engine/ui/control.hpp"

namespace lomavia {

class Player;
class RoundButton;
class TouchStick;

struct RoundButtonSpec {
    std::string_view action;
    std::string_view text;
    engine::Vector2 centre;
    float radius = 0.0f;
};

class TouchControls : public engine::Control {
  public:
    static constexpr float TAP_MAX_MOVE = 14.0f;
    static constexpr int64_t TAP_MAX_MS = 350;
    static const std::array<RoundButtonSpec, 6> BUTTONS;  // the menu button last
    static constexpr engine::Color MARKER{1.0f, 0.9f, 0.4f};
    static constexpr float MARKER_RING_ALPHA = 0.85f;
    static constexpr float MARKER_DOT_ALPHA = 0.9f;

    TouchControls();

    // The hero the taps steer; the game's hero when unset.
    engine::NodeRef<Player> player;

    // A press or release of an input action into the running tree's input
    // stream; a release always carries strength 0.
    static void send_action(std::string_view action, bool pressed, float strength = 1.0f);
    // Makes `control` take the pointer and turn every press and release it
    // gets (press_state) into a press or release of `action`.
    static void bind_action(engine::Control& control, std::string_view action);
    // 1 for a touch press or a press of the real mouse's left button, 0 for
    // the matching release, -1 for anything else (mouse events made up from
    // touches too, so a finger never counts twice).
    static int press_state(const engine::InputEvent& event);

    // Sends the hero walking to the world point under a base-layout point.
    void tap_world(engine::Vector2 screen_point);
    // Base layout to world and back, through the current camera.
    static engine::Vector2 layout_to_world(engine::Vector2 layout_point);
    static engine::Vector2 world_to_layout(engine::Vector2 world_point);

    // The combined vector of the four move actions.
    engine::Vector2 stick_vector() const;
    bool is_stick_active() const;
    TouchStick* stick() const { return stick_; }
    const std::vector<RoundButton*>& buttons() const { return buttons_; }
    RoundButton* button(std::string_view action) const;
    // Touches outside every control being watched for a tap.
    size_t watched_taps() const { return taps_.size(); }

    void _process(double delta) override;
    void _unhandled_input(engine::InputEvent& event) override;

  protected:
    void _draw_control(engine::Canvas& canvas) override;

  private:
    struct Touch {
        engine::Vector2 at;
        int64_t down_ms = 0;
    };

    Player* hero() const;
    bool walk_target(engine::Vector2& world) const;

    TouchStick* stick_ = nullptr;
    std::vector<RoundButton*> buttons_;
    std::map<int, Touch> taps_;
    bool marker_drawn_ = false;
};

}  // namespace lomavia
