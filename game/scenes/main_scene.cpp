/*
 * Runs a game in progress: it loads the save, creates the hero, map, HUD and boss director, and
 * later swaps maps behind a fade. The hero outlives the maps, so ownership moves between the
 * current map's actors and hero_between_maps_, while player_ only refers to it. Start-up order
 * matters, because the interface needs the hero and the map, and the rewards need the loaded save.
 * Map changes arrive as game signals and all end in build_map, which also builds the first map.
 */
#include "game/scenes/main_scene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.hpp"
#include "engine/core/math_util.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/npc.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/actors/world_boss_director.hpp"
#include "game/art/actor_sheets.hpp"
#include "game/core/account.hpp"
#include "game/core/game.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/map_db.hpp"
#include "game/scenes/main_map_hooks.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/daily_state.hpp"
#include "game/systems/instance_runner.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/hud.hpp"
#include "game/world/chest.hpp"
#include "game/world/world_map.hpp"

namespace lomavia {

namespace {

constexpr std::string_view TREASURE_RUNNER = "treasure_racoon";
constexpr int TREASURE_MIN_LEVEL = 5;

// Keeps a factory that was passed in and otherwise makes a default-constructed T.
template <class T>
std::function<std::unique_ptr<T>()> or_default(std::function<std::unique_ptr<T>()> f) {
    return f ? std::move(f) : [] { return std::make_unique<T>(); };
}

}  // namespace

// Fills the gaps in the parts with the real game objects. The start-up code calls the player, HUD,
// director and hook factories without a check, and calling an empty std::function would throw.
MainScene::MainScene(MainSceneParts parts) : parts_(std::move(parts)) {
    set_name("Main");
    parts_.player = or_default(std::move(parts_.player));
    parts_.hud = or_default(std::move(parts_.hud));
    parts_.director = or_default(std::move(parts_.director));
    if (!parts_.map_hooks) parts_.map_hooks = [] { return main_map_hooks(); };
    if (!parts_.npc)
        parts_.npc = [](const std::string& id, engine::Vector2 at) -> std::unique_ptr<engine::Node> {
            return Npc::create(id, at);
        };
    if (!parts_.enemy)
        parts_.enemy = [](const std::string& type, engine::Vector2 at, int level, double power,
                          bool respawns) -> std::unique_ptr<engine::Node> {
            auto enemy = Enemy::create(type, at, level, power);
            // Set before the enemy is handed over, so it already holds when the enemy enters the
            // tree.
            enemy->respawns = respawns;
            return enemy;
        };
    if (!parts_.instance_runner)
        parts_.instance_runner = [](const RunRecord& run, WorldMap& map) -> std::unique_ptr<engine::Node> {
            auto runner = std::make_unique<InstanceRunner>();
            runner->run = run;
            runner->map = &map;
            return runner;
        };
}

MainScene::~MainScene() = default;

// Reports a named stage to the trace callback, if one is set; the names show the order in which
// things happened.
void MainScene::step(std::string_view name) {
    if (trace) trace(name);
}

// A time that is not finite counts as zero, and the rest is held between 0 and the cap. Experience
// and gold are rounded, stones are cut down: level 10 after 4500 seconds (1.25 hours) gives 10 *
// 50 * 1.25 = 625 gold and 2 stones out of 2.5.
AwayReward MainScene::away_reward(int level, double seconds) {
    const double capped = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, AWAY_CAP_SECONDS);
    const double hours = capped / 3600.0;
    return {.hours = hours,
            .exp = engine::round_to_int(static_cast<double>(HeroClasses::exp_to_next(level)) * 0.12 * hours),
            .gold = engine::round_to_int(level * 50.0 * hours),
            .stones = static_cast<int64_t>(hours * 2.0)};
}

void MainScene::_ready() {
    // The seed is set before anything else, since building the first map already draws random
    // numbers.
    engine::global_rng().set_seed(static_cast<uint64_t>(engine::global_clock().unix_time() * 1000.0) ^
                                  static_cast<uint64_t>(engine::global_clock().monotonic_ms()));
    const SaveRecord record = game().load_game();
    step("load_game");
    start_hero(record);
    start_interface();
    game().message(
        engine::format("Chào mừng tới %s! Nhấn F1 để xem điều khiển, Esc để mở menu.", {Game::GAME_TITLE}));
    offer_away_reward(record);
    grant_login_reward();
    hud_.get()->fade_to(0.0, START_FADE);
    step("fade_in");
}

std::string MainScene::saved_map(const SaveRecord& record) {
    // Each test guards the next: the key is looked up only in an object and converted only when it
    // is a string. A map id that MapDB does not know also leads to the fallback map.
    const bool has_map = record.is_object() && record.contains("map") && record["map"].is_string();
    const std::string id = has_map ? record["map"].get<std::string>() : std::string(MapDB::FALLBACK_ID);
    return MapDB::has(id) ? id : std::string(MapDB::FALLBACK_ID);
}

void MainScene::start_hero(const SaveRecord& record) {
    Game& g = game();
    // The hero waits here until build_map puts it among the new map's actors; player_ stays usable
    // across that move.
    hero_between_maps_ = parts_.player();
    player_ = hero_between_maps_.get();
    g.player = player_.get();
    step("player");
    // The empty portal id places the hero at the map's own spawn point.
    build_map(saved_map(record), "");

    Player& hero = *player_.get();
    hero.apply_save(record);
    step("apply_save");
    close_chests_opened_today(hero);
    hero.is_admin = g.account() && g.account()->is_admin();
    // The choices from the new-game screen count only when the save is empty, so they cannot
    // overwrite a loaded hero. The class is set before recalc_stats, which therefore works from
    // the chosen one.
    if (record.empty() && !g.new_game_class.empty()) {
        hero.hero_name = g.new_game_name;
        hero.set_class(g.new_game_class);
        hero.recalc_stats(true);
        step("new_hero");
    }
}

void MainScene::start_interface() {
    Game& g = game();
    auto hud = parts_.hud();
    hud->player = player_.get();
    hud_ = add_child(std::move(hud));
    hud_.get()->set_map(map_.get());
    step("hud");

    // Boss state left in the game object is cleared before the new director starts.
    g.world_boss.reset();
    auto director = parts_.director();
    // The link to this scene and the boss factory are in place before add_child brings the
    // director into the tree.
    director->main = this;
    if (!director->make_boss) {
        director->make_boss = [this](const std::string& type, engine::Vector2 at, int level, double power) {
            return parts_.enemy ? parts_.enemy(type, at, level, power, false) : nullptr;
        };
    }
    director_ = add_child(std::move(director));
    g.world_boss_director = director_.get();
    step("director");

    // Requests come in as signals, so whoever asks for a map change needs no pointer to this
    // scene.
    g.map_change_requested.connect(
        this, [this](const std::string& id, const std::string& portal) { change_map(id, portal); });
    g.challenge_requested.connect(this, [this](const RunRecord& run) { start_challenge(run); });
}

// The first map's chests were placed before the save was applied; those the
// loaded record shows opened today must not give their loot a second time.
void MainScene::close_chests_opened_today(const Player& hero) {
    // Read once, so that all chests are compared with the same day even if midnight passes during
    // the loop.
    const std::string today = Chest::today();
    for (engine::Node* node : get_tree()->get_nodes_in_group("chests")) {
        auto* chest = dynamic_cast<Chest*>(node);
        if (!chest || chest->opened || !Chest::is_opened(hero.progress, chest->chest_id, today)) continue;
        chest->show_open();
    }
}

void MainScene::offer_away_reward(const SaveRecord& record) {
    if (!record.is_object() || !record.contains("saved_at") || !record["saved_at"].is_number()) return;
    const double away = engine::global_clock().unix_time() - record["saved_at"].get<double>();
    // Written as a negated comparison so that a time that is not a number is turned away too. A
    // save stamped in the future gives a negative time and also ends here.
    if (!(away >= AWAY_MIN_SECONDS)) return;
    const AwayReward reward = away_reward(player_.get()->level, away);
    // The shown time is capped like the reward: 5700 seconds are 95 minutes and read as "1h 35m".
    const int minutes = static_cast<int>(std::min(away, AWAY_CAP_SECONDS) / 60.0);
    const std::string text = engine::format(
        "Bạn đã vắng mặt %dh %02dm%s. Trong lúc đó nhân vật vẫn luyện tập:\n\n"
        "+%d EXP   •   +%d vàng   •   +%d Đá Cường Hóa",
        {minutes / 60, minutes % 60, away > AWAY_CAP_SECONDS ? " (tối đa 12h)" : "", reward.exp, reward.gold,
         reward.stones});
    step("away_offer");
    // The text and reward are captured by value because this function has long returned when the
    // timer fires. The HUD is looked up again then, and the reward is paid when the button is
    // pressed.
    create_timer(AWAY_DELAY, [this, text, reward] {
        Hud* hud = hud_.get();
        if (!hud || !hud->dialog) return;
        hud->dialog->portrait = nullptr;
        hud->dialog->show_dialog(
            "Quà Vắng Mặt", text,
            {{.label = "Nhận thưởng", .callback = [this, reward] { take_away_reward(reward); }}});
    });
}

// Gold straight into the purse (not earned gold), stones, then experience.
void MainScene::take_away_reward(const AwayReward& reward) {
    // The button may be pressed much later, so the hero is looked up again.
    Player* hero = player_.get();
    if (!hero) return;
    hero->gold += reward.gold;
    hero->add_stones(reward.stones);
    hero->gain_exp(reward.exp);
    game().sfx("success", 0.0);
    game().reward(engine::format("Quà vắng mặt: +%d EXP, +%d vàng, +%d Đá Cường Hóa",
                                 {reward.exp, reward.gold, reward.stones}));
}

void MainScene::grant_login_reward() {
    Player& hero = *player_.get();
    // The day is refreshed before the login is claimed, and both need the level from the loaded
    // save. An empty reward ends the method without any message.
    hero.daily->refresh_day(hero.level, DailyState::excluded_for(hero.level, !hero.companions->soul.empty()));
    const RewardRecord reward = hero.daily->claim_login();
    step("daily");
    if (reward.empty()) return;
    DailyState::grant(hero.ledger(), reward);
    game().reward(engine::format("Quà đăng nhập ngày %d: %s",
                                 {hero.daily->login_streak, DailyState::describe(reward)}));
    game().message("Nhiệm vụ hằng ngày đã làm mới (phím N).");
}

// One change runs at a time: loading_ goes up here and comes down only when the fade-in has
// finished, and requests in between are dropped. The swap happens in the fade-out callback, behind
// the covered screen. The game is saved after build_map, when current_map already names the new
// map.
void MainScene::change_map(const std::string& map_id, const std::string& portal_id) {
    Hud* hud = hud_.get();
    if (loading_ || !hud) return;
    loading_ = true;
    step("change:" + map_id);
    draw_ahead(map_id);
    hud->fade_to(1.0, FADE_OUT, [this, map_id, portal_id] {
        build_map(map_id, portal_id);
        Hud* h = hud_.get();
        h->set_map(map_.get());
        h->close_windows();
        game().save_game();
        step("saved");
        h->fade_to(0.0, FADE_IN, [this] {
            loading_ = false;
            step("change_done");
        });
    });
}

// What the new map's build reads from caches (its layout, its art) is made
// in frames of their own while the screen fades out, so the frame that swaps
// the maps stays short. Each part comes out the same whenever it is made.
void MainScene::draw_ahead(const std::string& map_id) {
    // The three jobs start at a quarter, half and three quarters of the fade; a fade of 0.4
    // seconds would run them at 0.1, 0.2 and 0.3. Each captures the id by value because the
    // reference is gone by then.
    create_timer(FADE_OUT / 4.0, [map_id] { MapDB::layout(map_id); });
    create_timer(FADE_OUT * 2.0 / 4.0, [map_id] { WorldMap::draw_art(map_id); });
    create_timer(FADE_OUT * 3.0 / 4.0, [map_id] {
        const MapLayout lay = MapDB::layout(map_id);
        const auto sheet = [](const std::string& id) {
            if (ActorSheets::has(id)) ActorSheets::frames(id);
        };
        for (const NpcPlace& place : lay.npcs) sheet(place.id);
        for (const EnemyPlace& place : lay.enemies) sheet(place.type);
    });
}

void MainScene::start_challenge(const RunRecord& run) {
    // The run is registered first, since the map change looks the instance map up by its fixed id.
    MapDB::register_instance(run);
    change_map(std::string(MapDB::INSTANCE_ID));
}

void MainScene::build_map(const std::string& map_id, const std::string& portal_id) {
    Player* hero = player_.get();
    if (WorldMap* old = map_.get()) {
        // The hero is taken out before the old map goes, or it would be destroyed along with it.
        if (hero && hero->get_parent())
            hero_between_maps_.reset(static_cast<Player*>(hero->get_parent()->remove_child(hero).release()));
        old->set_name("OldMap");
        retired_maps_.push_back(remove_child(old));
        // The old map is destroyed only when the deferred call runs, so pointers into it that are
        // in use during this swap stay valid for now.
        call_deferred([this] { retired_maps_.clear(); });
    }
    auto fresh = std::make_unique<WorldMap>();
    fresh->set_name("Map");
    WorldMap* map = add_child(std::move(fresh), 0);
    map_ = map;
    map->build(map_id, parts_.map_hooks());
    step("build:" + map_id);

    Game& g = game();
    g.current_map = map_id;
    // A map is recorded once as visited; entering the fallback map is recorded without a message.
    if (hero && MapDB::has(map_id) && !hero->progress.has_visited(map_id)) {
        hero->progress.visited.push_back(map_id);
        if (map_id != MapDB::FALLBACK_ID) g.message(engine::format("Khám phá vùng mới: %s", {map->def.name}));
    }
    // Effects go to the new map's layer from here on, before actors are spawned that might use it.
    g.fx_layer = map->fx;
    spawn_actors(*map);
    maybe_spawn_treasure_runner(*map);
    place_hero(*map, portal_id);
    if (map->def.instance && parts_.instance_runner) {
        if (auto runner = parts_.instance_runner(*map->def.instance, *map)) map->add_child(std::move(runner));
    }
}

void MainScene::spawn_actors(WorldMap& map) {
    if (!map.actors) return;
    if (parts_.npc)
        for (const NpcPlace& place : map.npc_spawns)
            if (auto npc = parts_.npc(place.id, WorldMap::cell_center(place.cell)))
                map.actors->add_child(std::move(npc));
    if (parts_.enemy)
        for (const EnemyPlace& place : map.enemy_spawns)
            if (auto enemy = parts_.enemy(place.type, WorldMap::cell_center(place.cell), 0, 1.0, true))
                map.actors->add_child(std::move(enemy));
}

void MainScene::maybe_spawn_treasure_runner(WorldMap& map) {
    // Maps without a level range and instances get no treasure runner.
    if (map.def.levels.empty() || map.map_id == MapDB::INSTANCE_ID || map.def.instance) return;
    if (engine::global_rng().randf() > TREASURE_CHANCE) return;
    const MapCell centre{map.size.x / 2, map.size.y / 2};
    // Half the shorter side less a margin of 4 cells: a map of 60 by 40 is searched around (30,
    // 20) within 20 - 4 = 16.
    const int radius = std::min(map.size.x, map.size.y) / 2 - 4;
    const MapCell cell = map.random_open_cell(centre, radius);
    if (!parts_.enemy || !map.actors) return;
    // The runner's level is the map's lowest but at least 5, so a map starting at 3 gives level 5
    // and one starting at 12 gives 12. It does not respawn.
    auto runner = parts_.enemy(std::string(TREASURE_RUNNER), WorldMap::cell_center(cell),
                               std::max(TREASURE_MIN_LEVEL, map.def.level_low()), 1.0, false);
    if (!runner) return;
    map.actors->add_child(std::move(runner));
    game().message("Có tiếng leng keng... một Gấu Mèo Kho Báu đang lang thang trong vùng này!");
}

void MainScene::place_hero(WorldMap& map, const std::string& portal_id) {
    if (!hero_between_maps_ || !map.actors) return;
    // This reference stays valid after the move below, which passes on ownership and leaves the
    // object where it is.
    Player& hero = *hero_between_maps_;
    // The spawn point is the map's own even when the hero arrives through a portal; only the
    // position differs.
    hero.spawn_point = map.player_spawn;
    hero.position = portal_id.empty() ? map.player_spawn : map.arrival_point(portal_id);
    // The target could be an actor of the map just left, which is about to be destroyed.
    hero.target = nullptr;
    map.actors->add_child(std::move(hero_between_maps_));
    hero.set_camera_limits(map.bounds.position.x, map.bounds.position.y, map.bounds.end().x,
                           map.bounds.end().y);
    if (map.def.particles) {
        const Rgba& c = *map.def.particles;
        hero.set_ambient(engine::Color(c.r, c.g, c.b, c.a));
    } else {
        // Clears the particles carried over from the previous map.
        hero.set_ambient(std::nullopt);
    }
}

void MainScene::_process(double delta) {
    WorldMap* map = map_.get();
    Player* hero = player_.get();
    // A dead hero is not healed by fountains.
    if (!map || !hero || !hero->is_alive()) return;
    const engine::Vector2 at = hero->get_global_position();
    // Fountain positions are local to the map, so they are converted before being measured against
    // the hero's global position. Each fountain in reach heals on its own.
    for (const engine::Vector2& fountain : map->fountains)
        if (at.distance_to(map->to_global(fountain)) < FOUNTAIN_RADIUS)
            hero->regenerate(delta, FOUNTAIN_REGEN);
}

}  // namespace lomavia
