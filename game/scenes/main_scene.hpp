#pragma once
// The main scene: one game in progress. It reads the current slot, creates
// the hero, builds the saved map, applies the save, creates the HUD and the
// world-boss director, and from then on replaces the map behind a fade when
// a map change or a challenge is asked for. On every map it spawns the NPCs
// and enemies, sometimes a treasure runner, places the hero and starts an
// instance run on the instance map. Every frame it heals the hero near the
// fountains. At start it offers the reward for time away, refreshes the
// daily tasks and grants the login reward.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/physics/physics_space.hpp"
#include "engine/render/vector2.hpp"
#include "game/core/save_record.hpp"
#include "game/data/run_record.hpp"

namespace lomavia {

class Hud;
class Player;
class WorldBossDirector;
class WorldMap;
struct WorldMapHooks;

// What the main scene makes; each has a default (the real part, or nothing
// where the part is not in the game yet). Tests replace them with fakes.
struct MainSceneParts {
    std::function<std::unique_ptr<Player>()> player;
    std::function<std::unique_ptr<Hud>()> hud;
    std::function<std::unique_ptr<WorldBossDirector>()> director;
    std::function<WorldMapHooks()> map_hooks;
    std::function<std::unique_ptr<engine::Node>(const std::string& npc_id, engine::Vector2 at)> npc;
    // An enemy of a type at a position; level 0 keeps the type's own level.
    std::function<std::unique_ptr<engine::Node>(const std::string& type, engine::Vector2 at, int level,
                                                double power, bool respawns)>
        enemy;
    std::function<std::unique_ptr<engine::Node>(const RunRecord& run, WorldMap& map)> instance_runner;
};

struct AwayReward {
    double hours = 0.0;
    int64_t exp = 0;
    int64_t gold = 0;
    int64_t stones = 0;
    bool operator==(const AwayReward&) const = default;
};

class MainScene : public engine::PhysicsSpace {
  public:
    static constexpr double FOUNTAIN_RADIUS = 36.0;
    static constexpr double FOUNTAIN_REGEN = 0.25;
    static constexpr double AWAY_MIN_SECONDS = 300.0;
    static constexpr double AWAY_CAP_SECONDS = 43200.0;
    static constexpr double AWAY_DELAY = 1.2;
    static constexpr double TREASURE_CHANCE = 0.3;
    static constexpr double FADE_OUT = 0.25;
    static constexpr double FADE_IN = 0.35;
    static constexpr double START_FADE = 0.6;

    explicit MainScene(MainSceneParts parts = {});
    ~MainScene() override;

    static AwayReward away_reward(int level, double seconds);

    WorldMap* map() const { return map_.get(); }
    Player* player() const { return player_.get(); }
    Hud* hud() const { return hud_.get(); }
    WorldBossDirector* director() const { return director_.get(); }
    // True while a map change runs (fade out, build, save, fade in).
    bool loading() const { return loading_; }

    // The answers to the game's map-change and challenge requests.
    void change_map(const std::string& map_id, const std::string& portal_id = "");
    void start_challenge(const RunRecord& run);

    // Called with the name of each step of the start and of a map change.
    std::function<void(std::string_view step)> trace;

    void _ready() override;
    void _process(double delta) override;

  private:
    // The save's map, the village when it has none or one the map table lacks.
    static std::string saved_map(const SaveRecord& record);
    void start_hero(const SaveRecord& record);
    void start_interface();
    void draw_ahead(const std::string& map_id);
    void build_map(const std::string& map_id, const std::string& portal_id);
    void spawn_actors(WorldMap& map);
    void maybe_spawn_treasure_runner(WorldMap& map);
    void place_hero(WorldMap& map, const std::string& portal_id);
    void close_chests_opened_today(const Player& hero);
    void offer_away_reward(const SaveRecord& record);
    void take_away_reward(const AwayReward& reward);
    void grant_login_reward();
    void step(std::string_view name);

    MainSceneParts parts_;
    engine::NodeRef<WorldMap> map_;
    engine::NodeRef<Player> player_;
    engine::NodeRef<Hud> hud_;
    engine::NodeRef<WorldBossDirector> director_;
    std::unique_ptr<Player> hero_between_maps_;
    std::vector<std::unique_ptr<engine::Node>> retired_maps_;
    bool loading_ = false;
};

}  // namespace lomavia
