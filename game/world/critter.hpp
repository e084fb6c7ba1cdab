#pragma once
// A small animal that wanders round its home: it picks a point within
// 48 px, walks there in a straight line, waits, and picks again. It only
// ever aims at open cells of its map.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/node_ref.hpp"
#include "engine/render/canvas_item.hpp"

namespace engine {
class AnimatedSprite;
}

namespace lomavia {

struct CritterSheet {
    std::string_view kind;
    std::string_view file;  // in DIR
    float speed = 0.0f;     // px/s
    bool flies = false;     // rows of 16 x 16 frames at x = 48, else two frames side by side
};

class Critter : public engine::CanvasItem {
  public:
    static constexpr std::string_view DIR = "assets/ninja_adventure/actors/";
    static const std::array<CritterSheet, 6> SHEETS;
    static constexpr float WANDER = 48.0f;
    static constexpr float ARRIVED = 2.0f;
    static constexpr float FPS = 6.0f;

    Critter() : CanvasItem("Critter") {}

    std::string kind = "chicken";
    engine::Vector2 home;
    // The map's open-cell test (the map it walks on); empty: no map, any point will do.
    std::function<bool(engine::Vector2i cell)> is_open;

    static const CritterSheet& sheet(std::string_view kind);  // the chicken for an unknown kind

    engine::Vector2 target() const { return target_; }
    double wait() const { return wait_; }
    engine::AnimatedSprite* sprite() const { return sprite_.get(); }

    void _ready() override;
    void _process(double delta) override;

  private:
    void build_sprite();
    void rest(double delta);
    void walk(double delta);

    engine::NodeRef<engine::AnimatedSprite> sprite_;
    engine::Vector2 target_;
    double wait_ = 0.0;
    double clock_ = 0.0;
    float sprite_base_y_ = 0.0f;
};

}  // namespace lomavia
