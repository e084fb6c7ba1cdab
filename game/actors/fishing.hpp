#pragma once
// One cast of the fishing line: a bobber on a water cell beside the hero
// waits a random time, bites, and lands one catch when the interact action
// is pressed inside the short bite window. Stepping away, combat, death or
// the hero's loss break the line off. A cast is never saved.
//
// A child of the hero placed in world coordinates (top level) at the bobber.
#include <string>
#include <string_view>

#include "engine/core/node_ref.hpp"
#include "engine/render/canvas_item.hpp"
#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"

namespace engine {
class Rng;
}

namespace lomavia {

class Player;

class Fishing : public engine::CanvasItem {
  public:
    static constexpr int Z = 4;
    static constexpr double WAIT_MIN = 2.0;
    static constexpr double WAIT_MAX = 6.0;
    static constexpr double BITE_TIME = 0.9;
    static constexpr float MOVE_LIMIT = 6.0f;  // px from where the cast began
    static constexpr float MARK_RISE = 14.0f;
    static constexpr float CATCH_RISE = 30.0f;
    static constexpr engine::Color MARK_COLOR{1.0f, 0.9f, 0.3f};
    static constexpr engine::Color SPARK_TINT{0.7f, 0.9f, 1.0f};
    static constexpr std::string_view START_TEXT = "Thả câu... chờ phao chìm (dấu !) rồi nhấn E.";
    static constexpr std::string_view BROKEN_TEXT = "Cá chạy mất rồi...";
    static constexpr std::string_view LATE_TEXT = "Chậm tay rồi! Cá đã ăn mồi chạy mất.";

    enum class Stage { wait, bite, done };

    Fishing() : CanvasItem("Fishing") {}

    // Set before the cast enters the scene.
    engine::NodeRef<Player> player;
    engine::Vector2 water;
    engine::Rng* rng = nullptr;  // the global generator when none

    Stage stage() const { return stage_; }
    double time_left() const { return timer_; }

    // Whether the hero has a line out (also one ending this frame).
    static bool line_out(const Player& hero);
    // Starts a cast at the nearest water within reach of `at` on the HUD's
    // world map; the hero leaves its mount. False without water near.
    static bool start_near(Player& hero, engine::Vector2 at);

    void _enter_tree() override;
    void _process(double delta) override;
    void _physics_process(double step) override;
    void _draw(engine::Canvas& canvas) override;

  private:
    engine::Rng& dice() const;
    // Why the line breaks off now, or empty while it holds.
    std::string_view broken() const;
    void land_catch(Player& hero);
    // Ends the cast once; a message only for a cast that did not land.
    void finish(std::string_view message);

    Stage stage_ = Stage::wait;
    double timer_ = 0.0;
    double clock_ = 0.0;
    engine::Vector2 start_position_;
};

}  // namespace lomavia
