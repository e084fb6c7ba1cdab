/*
 * Holds the settings, which the owner fills in before the node enters the tree, and the references
 * to the sprites made from them. The sprites are children of this node; the lists only refer to
 * them, and a reference that yields null is skipped.
 */
#pragma once
// Drifting cloud shadows and pulsing light rays over a map, drawn above the
// actors and under the world's tint.
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/render/canvas_item.hpp"

namespace engine {
class Sprite;
}

namespace lomavia {

class Ambience : public engine::CanvasItem {
  public:
    static constexpr int Z = 40;
    static constexpr const char* CLOUD_PICTURE = "assets/ninja_adventure/fx/cloud.png";
    static constexpr const char* RAY_PICTURE = "assets/ninja_adventure/fx/raylight_big.png";
    static constexpr engine::Color CLOUD_TINT{0.05f, 0.08f, 0.12f, 0.07f};
    static constexpr engine::Color RAY_TINT{1.0f, 0.95f, 0.75f};
    static constexpr float CLOUD_WRAP_X = 150.0f;
    static constexpr float CLOUD_WRAP_Y = 100.0f;

    Ambience() : CanvasItem("Ambience") {}

    engine::Rect2 bounds;  // the map in pixels
    int clouds = 6;
    int rays = 0;
    // Both components are expected to be zero or more, because clouds are wrapped only past the
    // right and bottom edges.
    engine::Vector2 wind{7.0f, 2.0f};  // px/s

    struct Ray {
        engine::NodeRef<engine::Sprite> sprite;
        // Added to the shared clock's angle, in radians.
        float phase = 0.0f;
    };
    const std::vector<engine::NodeRef<engine::Sprite>>& cloud_sprites() const { return clouds_; }
    const std::vector<Ray>& ray_sprites() const { return rays_; }

    void _ready() override;
    void _process(double delta) override;

  private:
    engine::Vector2 random_point() const;
    void drift_cloud(engine::Sprite& cloud, float dt) const;

    std::vector<engine::NodeRef<engine::Sprite>> clouds_;
    std::vector<Ray> rays_;
    // Seconds since the start, driving the pulse of the rays.
    double clock_ = 0.0;
};

}  // namespace lomavia
