#pragma once
// Runs the world boss events of a game in progress: the first boss is
// announced 240 s after the start, a new one 720 s after each ends; a boss
// waits 600 s on an outdoor map chosen for the hero's level and is placed
// there while the hero is on that map and no map change runs. The event is
// published as the game's `world_boss` record; nothing of it is saved.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node.hpp"
#include "engine/core/node_ref.hpp"
#include "engine/core/rng.hpp"
#include "engine/render/vector2.hpp"

namespace lomavia {

class MainScene;
class Enemy;
class Player;

class WorldBossDirector : public engine::Node {
  public:
    static constexpr double INTERVAL = 720.0;
    static constexpr double FIRST_DELAY = 240.0;
    static constexpr double DURATION = 600.0;
    static constexpr double POWER = 2.2;
    static const std::array<std::string_view, 11> POOL;
    static constexpr std::string_view BOSS_PREFIX = "[Boss Thế Giới] ";

    // Makes the boss enemy at a position (type, level, strength); it is added
    // to the map's actors. Without one no boss is placed.
    using BossFactory = std::function<std::unique_ptr<engine::Node>(
        const std::string& type, engine::Vector2 at, int level, double power)>;

    WorldBossDirector() : Node("WorldBossDirector") {}

    engine::NodeRef<MainScene> main;
    BossFactory make_boss;

    // Announces a new world boss now, replacing an active one.
    void start(engine::Rng& rng = engine::global_rng());
    // The HUD's tracker lines, empty without a world boss.
    std::string status_text() const;
    static std::string map_for(int hero_level);
    double countdown() const { return countdown_; }
    engine::Node* boss() const { return boss_.get(); }

    void _process(double delta) override;

  private:
    void end();
    void place_boss();
    // The placed boss once it has died, else nullptr.
    const Enemy* fallen_boss() const;
    // The treasure, the charm and the count of a kill; then the event ends.
    void reward(Player& hero, engine::Vector2 at);
    static void drop_treasure(engine::Vector2 at, int level, Player& hero);

    double countdown_ = FIRST_DELAY;
    engine::NodeRef<engine::Node> boss_;
};

}  // namespace lomavia
