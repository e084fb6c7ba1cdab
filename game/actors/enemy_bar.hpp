#pragma once
// The small health bar over an enemy, with a bobbing marker while the hero
// targets it. Shown for hurt, targeted and boss enemies; hidden while dead.
#include "engine/core/node_ref.hpp"
#include "engine/render/canvas_item.hpp"

namespace lomavia {

class Enemy;

class EnemyBar : public engine::CanvasItem {
  public:
    static constexpr engine::Color MARKER{1.0f, 0.85f, 0.2f};
    static constexpr engine::Color PASSIVE_FILL{0.95f, 0.75f, 0.25f};
    static constexpr engine::Color HOSTILE_FILL{0.9f, 0.2f, 0.2f};
    static constexpr float BOSS_WIDTH = 30.0f;
    static constexpr float WIDTH = 16.0f;

    EnemyBar() : CanvasItem("EnemyBar") {}

    engine::NodeRef<Enemy> enemy;

    bool targeted() const;
    // Whether the bar itself (not only the marker) shows.
    bool shows_bar() const;

    void _process(double delta) override;

  protected:
    void _draw(engine::Canvas& canvas) override;
};

}  // namespace lomavia
