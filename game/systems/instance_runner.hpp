#pragma once
// Plays one challenge run on the instance map: timed waves of enemies with
// the run's modifiers and the abyss mechanics (numbered kill order, sealed
// bosses behind pillars, splitting, returning enemies, falling fire, the
// curse), then the victory's rewards and a portal home, or the failure and
// the way back to the village. Made by the main scene as a child of the
// instance map, so it ends with the map; while it exists it is the game's
// `instance`.
//
//   auto runner = std::make_unique<InstanceRunner>();
//   runner->run = *map.def.instance;
//   runner->map = &map;
//   map.add_child(std::move(runner));   // starts on entering the tree
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.hpp"
#include "engine/core/node_ref.hpp"
#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"
#include "game/data/run_record.hpp"

namespace lomavia {

class Enemy;
class Player;
class WorldMap;

class InstanceRunner : public engine::Node {
  public:
    static constexpr double WAVE_DELAY = 2.5;
    static constexpr double FAIL_WAIT = 3.0;
    static constexpr double HAZARD_EVERY = 3.0;
    static constexpr double REVIVE_AFTER = 5.0;
    static constexpr int LIVES = 3;
    static constexpr int SPAWN_RADIUS = 10;
    static constexpr int PILLAR_RADIUS = 12;
    static constexpr int PILLARS = 3;
    static constexpr std::string_view HOME_MAP = "village";
    static constexpr std::string_view HOME_LABEL = "Về Làng";

    InstanceRunner() : Node("InstanceRunner") {}
    ~InstanceRunner() override;

    RunRecord run;
    WorldMap* map = nullptr;
    int wave = 0;
    double time_left = 0.0;
    // "starting", "between", "fighting", "cleared" or "failed".
    std::string state = "starting";

    std::string status_text() const;
    int total_waves() const { return static_cast<int>(run.waves.size()); }
    // The run's modifiers that are abyss mechanics, by name, joined by ", ".
    std::string mechanics_text() const;
    static int tome_drops(const RunRecord& run);

    // The living enemies of the current wave, pillars included.
    std::vector<Enemy*> enemies() const;
    int next_order() const { return next_order_; }
    int pillars_left() const;
    size_t pending_returns() const { return returns_.size(); }
    double wave_delay() const { return delay_; }

    void _enter_tree() override;
    void _exit_tree() override;
    void _process(double delta) override;

  private:
    // What the runner keeps on each of its enemies.
    struct Tracked {
        engine::NodeRef<Enemy> enemy;
        int order = 0;  // 0: not numbered
        bool volatile_mark = false;
        bool pillar = false;
        bool split_child = false;
        bool exploded = false;
        int lives = LIVES;
    };
    // An enemy killed under "revive", coming back.
    struct Return {
        std::string type;
        engine::Vector2 at;
        int level = 1;
        double mult = 1.0;
        int lives = 0;
        double timer = REVIVE_AFTER;
    };

    bool has_mod(std::string_view id) const;
    bool abyss_like() const { return run.kind == "abyss" || run.kind == "peerless"; }
    Player* hero() const;
    const WaveRecord& current_wave() const { return run.waves[static_cast<size_t>(wave)]; }
    void big_text(float above, const std::string& text, engine::Color color) const;

    void fight(double delta);
    void spawn_wave();
    void spawn_elite(const WaveRecord& w);
    void dress_duelist(Enemy& e) const;
    Enemy* add_enemy(const std::string& type, engine::Vector2 at, int level, double mult);
    Tracked& track(Enemy* e, bool with_mods);
    void apply_spawn_mods(Tracked& t);
    engine::Vector2 open_spot(int radius) const;

    void live_mods(double delta);
    void explode(Enemy& e);
    std::vector<Tracked> collect_dead();
    void on_deaths(const std::vector<Tracked>& dead);
    void check_order(const Tracked& t);
    void split(const Tracked& t);
    void queue_return(const Tracked& t);
    void unseal_if_pillars_fell();
    void wave_setup();
    void number_enemies();
    void seal_bosses();
    void abyss_tick(double delta);
    void tick_returns(double delta);
    void tick_hazard(double delta);
    void tick_curse(double delta);
    void wave_done();

    void victory();
    void drop_rewards(engine::Vector2 at, int level, int64_t gold);
    void announce_victory(engine::Vector2 at, int64_t gold, int64_t exp);
    void give_charms();
    void place_home_portal();
    void fail(const std::string& reason);
    void wait_for_home(double delta);

    std::vector<Tracked> listed_;
    std::vector<Return> returns_;
    std::vector<engine::NodeRef<Enemy>> sealed_;
    std::vector<engine::NodeRef<Enemy>> pillars_;
    double delay_ = WAVE_DELAY;
    double hazard_timer_ = HAZARD_EVERY;
    int next_order_ = 1;
    std::optional<double> home_wait_;  // the failure's wait before going home
};

}  // namespace lomavia
