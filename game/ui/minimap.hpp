#pragma once
// The map picture in the map panel with what moves on it: living enemies
// (bosses large, the world boss pulsing, quest targets in orange while the
// quest is active), unopened chests, portals, NPCs with their markers, and
// the hero as an arrow along its facing inside the outline of the part of
// the map on screen. The whole map fits in MAX_SIZE with its proportions
// kept; it redraws every frame and draws nothing without a map.
//
//   minimap->map = world_map;  minimap->player = hero;  minimap->setup();
#include <string_view>

#include "engine/core/node_ref.hpp"
#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"
#include "engine/ui/control.hpp"

namespace lomavia {

class Enemy;
class Player;
class WorldMap;

class Minimap : public engine::Control {
  public:
    static constexpr engine::Vector2 MAX_SIZE{210.0f, 140.0f};
    static constexpr int MARKER_SIZE = 11;

    static constexpr engine::Color WORLD_BOSS_HALO{1.0f, 0.8f, 0.2f, 0.5f};
    static constexpr engine::Color WORLD_BOSS_DOT{1.0f, 0.3f, 0.1f};
    static constexpr engine::Color BOSS_DOT{1.0f, 0.25f, 0.25f};
    static constexpr engine::Color TARGET_DOT{1.0f, 0.65f, 0.2f};
    static constexpr engine::Color ENEMY_DOT{0.9f, 0.3f, 0.3f, 0.7f};
    static constexpr engine::Color BIG_CHEST{1.0f, 0.85f, 0.3f};
    static constexpr engine::Color SMALL_CHEST{0.9f, 0.7f, 0.35f};
    static constexpr engine::Color PORTAL_RIM{0.1f, 0.15f, 0.3f};
    static constexpr engine::Color PORTAL_DOT{0.5f, 0.8f, 1.0f};
    static constexpr engine::Color NPC_DOT{0.5f, 1.0f, 0.6f};
    static constexpr engine::Color QUEST_MARK{1.0f, 0.85f, 0.2f};
    static constexpr engine::Color SHOP_MARK{0.6f, 1.0f, 0.6f};
    static constexpr engine::Color HERO_DARK{0.1f, 0.1f, 0.1f};
    static constexpr engine::Color VIEW_OUTLINE{1.0f, 1.0f, 1.0f, 0.25f};
    static constexpr engine::Color FRAME{0.0f, 0.0f, 0.0f, 0.6f};

    Minimap();

    engine::NodeRef<WorldMap> map;
    engine::NodeRef<Player> player;

    // Sizes the minimap for its map (screen pixels per map cell, at most
    // MAX_SIZE in all); called after `map` and `player` are set.
    void setup();
    double scale() const { return scale_; }
    // Where a world position is drawn, in the minimap's pixels.
    engine::Vector2 to_minimap(engine::Vector2 world) const;

    void _process(double delta) override;

  protected:
    void _draw_control(engine::Canvas& canvas) override;

  private:
    void draw_enemies(engine::Canvas& canvas) const;
    void draw_enemy(engine::Canvas& canvas, const Enemy& enemy, bool quest_target, float pulse) const;
    void draw_chests(engine::Canvas& canvas) const;
    void draw_portals(engine::Canvas& canvas) const;
    void draw_npcs(engine::Canvas& canvas) const;
    void draw_hero(engine::Canvas& canvas, const Player& hero) const;

    double scale_ = 1.0;
};

}  // namespace lomavia
