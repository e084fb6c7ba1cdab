/*
 * Runs the real MainScene inside the game fixture and checks how it starts, changes maps, hosts
 * runs and world bosses, and saves. The scene is assembled from a set of factories, which lets a
 * test swap the hero, HUD, townsfolk, enemies or run for simple ones that record being made. The
 * scene's trace and the HUD write into one shared log, so the order of steps across both can be
 * compared as a single list. Time moves only through frames(), at 60 to the second, and the waits
 * are chosen to outlast the fades and delays they cover.
 */
#include "game/scenes/main_scene.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/text_format.hpp"
#include "engine/render/sprite.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/npc.hpp"
#include "game/actors/pickup.hpp"
#include "game/actors/player.hpp"
#include "game/actors/world_boss_director.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/data/enemy_types.hpp"
#include "game/data/map_db.hpp"
#include "game/systems/daily_state.hpp"
#include "game/systems/instance_runner.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/hud.hpp"
#include "game/world/chest.hpp"
#include "game/world/portal.hpp"
#include "game/world/world_map.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

using test::Log;

// A HUD that writes its map, fade and window calls into the shared log.
class LoggingHud : public Hud {
  public:
    explicit LoggingHud(Log* log) : log_(log) {}
    void set_map(WorldMap* map) override {
        // The line is written before the base call, so anything the base sets off is logged after
        // it. A null map is written as a dash.
        log_->push_back("hud.set_map:" + (map ? map->map_id : std::string("-")));
        Hud::set_map(map);
    }
    void fade_to(double alpha, double duration, std::function<void()> done) override {
        log_->push_back(engine::format("hud.fade_to:%.0f/%.2f", {alpha, duration}));
        // The callback has to be passed on: the scene's map change continues from the end of its
        // fades.
        Hud::fade_to(alpha, duration, std::move(done));
    }
    void close_windows() override {
        log_->push_back("hud.close_windows");
        Hud::close_windows();
    }

  private:
    // Not owned; it points at the fixture's log, which has to outlive the HUD.
    Log* log_;
};

// Opens the dead flag to the tests. Only the flag changes: health stays as it is and none of the
// usual steps of a death run.
class MortalHero : public Player {
  public:
    void set_dead(bool dead) { dead_ = dead; }
};

class MainSceneTest : public test::GameFixture {
  protected:
    // Filled by both the scene's trace and the HUD, in the order things happen. Tests that look at
    // one stretch clear it first.
    Log calls;
    std::vector<std::string> enemies;
    std::vector<std::string> npcs;
    int runners = 0;
    // Set by the test and owned by the tree, so it dangles once the scene has been freed and until
    // another one is opened.
    MainScene* scene = nullptr;

    void TearDown() override {
        // Instance maps registered by a run live in static storage; without this a later test
        // could still find them.
        MapDB::TEMP.clear();
        test::GameFixture::TearDown();
    }

    // Goes through the game's own slot store, which is also where the scene reads from when it
    // starts.
    void write_save(const SaveRecord& record) { game->slots().write(game->slot_path(1), record); }

    // The bare nodes keep the maps free of anything that acts, while the lists and the counter
    // show what the scene asked for. Setting a factory to nullptr afterwards makes the scene use
    // its real part.
    MainSceneParts parts() {
        MainSceneParts p;
        p.player = [] { return std::make_unique<MortalHero>(); };
        p.hud = [this] { return std::make_unique<LoggingHud>(&calls); };
        p.npc = [this](const std::string& id, engine::Vector2) {
            npcs.push_back(id);
            return std::make_unique<engine::Node>("Npc");
        };
        p.enemy = [this](const std::string& type, engine::Vector2, int, double, bool) {
            enemies.push_back(type);
            return std::make_unique<engine::Node>("Enemy");
        };
        p.instance_runner = [this](const RunRecord&, WorldMap&) {
            ++runners;
            return std::make_unique<engine::Node>("InstanceRunner");
        };
        return p;
    }

    MainScene& open_scene(const std::function<void(MainSceneParts&)>& adjust = {}) {
        MainSceneParts p = parts();
        if (adjust) adjust(p);
        auto s = std::make_unique<MainScene>(std::move(p));
        // Has to be set before add_child, because the scene starts while it is being added and its
        // first steps would otherwise be lost from the log.
        s->trace = [this](std::string_view step) { calls.emplace_back(step); };
        // The raw pointer is taken before the unique_ptr is moved into the tree.
        scene = s.get();
        tree->root()->add_child(std::move(s));
        return *scene;
    }

    // The cast is unchecked and relies on parts() making a MortalHero; a test that replaces the
    // player factory must not use it.
    MortalHero& hero() { return *static_cast<MortalHero*>(scene->player()); }
    SaveRecord saved() { return game->read_slot(1); }
};

bool has(const Log& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

TEST_F(MainSceneTest, StartBuildsTheSavedMapThenAppliesTheSaveAndFadesIn) {
    // Two hours are put between the save and the fixture's clock, which is what the away reward
    // further down is computed from.
    start(true);
    SaveRecord record = SaveRecord::object();
    record["level"] = 10;
    record["class_id"] = "warrior";
    record["hero_name"] = "Lan";
    record["map"] = "forest";
    record["saved_at"] = clock.unix_time() - 7200.0;
    write_save(record);
    open_scene();

    // The whole start happens inside open_scene, before any frame runs. The hero exists before the
    // map is built, and the save is applied only once there is a map to stand on.
    const Log expected = {"load_game", "player",   "build:forest", "apply_save", "hud.set_map:forest",
                          "hud",       "director", "away_offer",   "daily",      "hud.fade_to:0/0.60",
                          "fade_in"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(game->player.get(), scene->player());
    EXPECT_EQ(game->current_map, "forest");
    // The map must be the first child, ahead of the HUD and the director.
    EXPECT_EQ(scene->map()->get_index(), 0);
    EXPECT_EQ(scene->map()->name(), "Map");
    EXPECT_EQ(hero().class_id, "warrior");
    EXPECT_EQ(hero().get_parent(), scene->map()->actors);
    EXPECT_EQ(game->world_boss_director.get(), scene->director());
    EXPECT_FALSE(game->world_boss.has_value());
    // One enemy per spawn, then at most the treasure runner.
    const size_t spawns = scene->map()->enemy_spawns.size();
    // The runner appears by chance, so the count is checked as a range: the spawns alone, or one
    // more with the runner last.
    ASSERT_GE(enemies.size(), spawns);
    ASSERT_LE(enemies.size(), spawns + 1);
    if (enemies.size() > spawns) {
        EXPECT_EQ(enemies.back(), "treasure_racoon");
    }
    // Built before the save was applied: no discovery message for the first map.
    EXPECT_TRUE(hero().progress.has_visited("forest"));

    // The away reward shows after 1.2 s; taking it pays 2 hours at level 10.
    frames(60);
    const DialogBox& box = *scene->hud()->dialog;
    EXPECT_FALSE(box.is_visible());
    frames(20);
    ASSERT_TRUE(box.is_visible());
    EXPECT_EQ(box.speaker_label().text(), "Quà Vắng Mặt");
    EXPECT_EQ(box.text_label().text(),
              "Bạn đã vắng mặt 2h 00m. Trong lúc đó nhân vật vẫn luyện tập:\n\n+426 EXP   •   +1000 vàng   • "
              "  +4 Đá "
              "Cường Hóa");
    EXPECT_FALSE(box.portrait_rect().is_visible());
    ASSERT_EQ(box.option_count(), 1);
    EXPECT_EQ(box.option_buttons().at(0)->text(), "[1] Nhận thưởng");
    // Noted before the choice, since the hero may already own gold from the login reward; only the
    // difference belongs to the offer.
    const int64_t gold = hero().gold;
    const int64_t stones = hero().materials.enhance_stone;
    // Options are indexed from 0, while their buttons are labelled from 1.
    scene->hud()->dialog->choose(0);
    EXPECT_FALSE(box.is_visible());
    EXPECT_EQ(hero().gold - gold, 1000);
    EXPECT_EQ(hero().materials.enhance_stone - stones, 4);
    EXPECT_NEAR(scene->hud()->fade_alpha(), 0.0, 1e-6);
}

TEST_F(MainSceneTest, TheVillagesTownsfolkStandAtTheCentresOfTheirCells) {
    start(true);
    MainSceneParts p = parts();
    // Without a saved game the hero starts in the village, so this map and its real townsfolk
    // appear without writing a record.
    p.npc = nullptr;  // the scene's own townsfolk
    auto s = std::make_unique<MainScene>(std::move(p));
    scene = s.get();
    tree->root()->add_child(std::move(s));
    const WorldMap& map = *scene->map();
    ASSERT_EQ(map.map_id, "village");
    ASSERT_FALSE(map.npc_spawns.empty());

    // The actors node also holds the hero, so the cast picks out the townsfolk. Children keep the
    // order they were added in, which lets the loop below pair them with the spawns by index.
    std::vector<Npc*> placed;
    for (engine::Node* child : map.actors->get_children())
        if (auto* npc = dynamic_cast<Npc*>(child)) placed.push_back(npc);
    ASSERT_EQ(placed.size(), map.npc_spawns.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i]->npc_id, map.npc_spawns[i].id);
        EXPECT_EQ(placed[i]->data.id, map.npc_spawns[i].id);
        EXPECT_EQ(placed[i]->home(), WorldMap::cell_center(map.npc_spawns[i].cell)) << placed[i]->npc_id;
    }
    EXPECT_EQ(tree->get_nodes_in_group("npcs").size(), placed.size());
    // A fresh hero's first step is on offer at the elder.
    auto elder = std::find_if(placed.begin(), placed.end(), [](Npc* n) { return n->npc_id == "elder"; });
    ASSERT_NE(elder, placed.end());
    // The marker is looked at only after two frames, giving the elder time to update it.
    frames(2);
    EXPECT_EQ((*elder)->marker(), "!");
}

TEST_F(MainSceneTest, TheMapsEnemiesStandAtTheirSpawnCellsAndRespawn) {
    start(true);
    SaveRecord record = SaveRecord::object();
    record["map"] = "forest";
    write_save(record);
    MainSceneParts p = parts();
    // Only the enemies are real here; the townsfolk remain bare nodes.
    p.enemy = nullptr;  // the scene's own enemies
    auto s = std::make_unique<MainScene>(std::move(p));
    scene = s.get();
    tree->root()->add_child(std::move(s));
    const WorldMap& map = *scene->map();
    ASSERT_FALSE(map.enemy_spawns.empty());

    std::vector<Enemy*> placed;
    for (engine::Node* child : map.actors->get_children())
        if (auto* enemy = dynamic_cast<Enemy*>(child)) placed.push_back(enemy);
    // The comparison by index needs at least as many enemies as spawns, and the treasure runner
    // may add one more at the end.
    ASSERT_GE(placed.size(), map.enemy_spawns.size());
    ASSERT_LE(placed.size(), map.enemy_spawns.size() + 1);
    for (size_t i = 0; i < map.enemy_spawns.size(); ++i) {
        EXPECT_EQ(placed[i]->type_id, map.enemy_spawns[i].type);
        EXPECT_EQ(placed[i]->spawn_point, WorldMap::cell_center(map.enemy_spawns[i].cell));
        EXPECT_TRUE(placed[i]->respawns);
    }
    if (placed.size() > map.enemy_spawns.size()) {
        EXPECT_EQ(placed.back()->type_id, "treasure_racoon");
        // The runner is a single guest of this visit, so unlike the enemies of the spawn table it
        // must not come back.
        EXPECT_FALSE(placed.back()->respawns);
    }
    frames(30);
    EXPECT_TRUE(placed.front()->is_alive());
}

// The offer starts at exactly 300 s and stops growing at 12 hours: 30 hours away are shown as 12h
// 00m together with the limit.
TEST_F(MainSceneTest, AwayOfferFollowsTheTimeAway) {
    struct Case {
        double away;
        const char* opening;  // empty: no offer
    } cases[] = {
        {299, ""},
        {300, "Bạn đã vắng mặt 0h 05m. "},
        {30 * 3600, "Bạn đã vắng mặt 12h 00m (tối đa 12h). "},
    };
    for (const Case& c : cases) {
        start(true);
        SaveRecord record = SaveRecord::object();
        record["level"] = 10;
        record["saved_at"] = clock.unix_time() - c.away;
        write_save(record);
        open_scene();
        // 80 frames are 1.33 s, past the 1.2 s delay, so a dialog still hidden now means that no
        // offer was made.
        frames(80);
        const DialogBox& dialog = *scene->hud()->dialog;
        if (std::string(c.opening).empty()) {
            EXPECT_FALSE(dialog.is_visible()) << c.away;
        } else {
            ASSERT_TRUE(dialog.is_visible()) << c.away;
            EXPECT_TRUE(dialog.text_label().text().starts_with(c.opening)) << dialog.text_label().text();
        }
    }
}

TEST_F(MainSceneTest, ChestsOpenedTodayStayOpenOnTheFirstMap) {
    start(true);
    std::vector<std::string> ids;
    {
        // A map built outside the tree serves only to learn the ids of the meadow's chests. It is
        // gone at the end of the block, before the scene builds its own.
        WorldMap probe;
        probe.build("meadow");
        for (const ChestSpot& spot : probe.chest_spots) ids.push_back(spot.id);
    }
    // One chest is recorded as opened and one is left closed, so two are needed.
    ASSERT_GE(ids.size(), 2u);
    SaveRecord record = SaveRecord::object();
    record["level"] = 4;
    record["map"] = "meadow";
    // The date comes from Chest::today(), so the list counts as that of the current day.
    record["progress"] = {{"chests", {{"date", Chest::today()}, {"opened", {ids[0]}}}}};
    write_save(record);
    open_scene();
    // Opened or not, and the frame its sprite shows (lid up when opened).
    std::map<std::string, std::pair<bool, int>> seen;
    for (engine::Node* node : tree->get_nodes_in_group("chests")) {
        auto* chest = static_cast<Chest*>(node);
        // Stays at -1 when a chest has no sprite, which matches neither expected frame.
        int frame = -1;
        for (engine::Node* child : chest->get_children())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) frame = sprite->frame;
        seen[chest->chest_id] = {chest->opened, frame};
    }
    // at() throws for an id that is not on the map, so a missing chest cannot pass as a closed
    // one.
    EXPECT_EQ(seen.at(ids[0]), std::make_pair(true, 1));
    EXPECT_EQ(seen.at(ids[1]), std::make_pair(false, 0));
}

TEST_F(MainSceneTest, NewHeroTakesTheTitleScreensNameAndClass) {
    // No record is written, so the slot is empty and the scene takes the path for a new hero.
    start(true);
    game->new_game_class = "mage";
    game->new_game_name = "Minh";
    open_scene();
    EXPECT_TRUE(has(calls, "new_hero"));
    EXPECT_EQ(hero().hero_name, "Minh");
    EXPECT_EQ(hero().class_id, "mage");
    EXPECT_DOUBLE_EQ(hero().hp, hero().max_hp());
    EXPECT_EQ(game->current_map, "village");
    EXPECT_FALSE(has(calls, "away_offer"));
    // A first start of the day grants the login reward (day 1: 500 gold, 3 stones).
    EXPECT_EQ(hero().daily->login_streak, 1);
    EXPECT_EQ(hero().gold, 500);
    EXPECT_EQ(hero().daily->tasks.size(), 4u);

    // A second start on the same day grants nothing more.
    game->save_game();
    // Freeing is put off until the frame that follows. start() is not called again, so the second
    // scene reads the slot saved just above.
    scene->queue_free();
    frames(1);
    game->new_game_class.clear();
    open_scene();
    EXPECT_EQ(hero().hero_name, "Minh");
    EXPECT_EQ(hero().gold, 500);
    EXPECT_EQ(hero().daily->login_streak, 1);
}

// Runs are not resumed from a save, and a map id may be unknown, so both kinds of name must lead
// to a place that exists.
TEST_F(MainSceneTest, UnknownOrInstanceMapStartsInTheVillage) {
    for (const char* map : {"instance", "atlantis"}) {
        start(true);
        SaveRecord record = SaveRecord::object();
        record["level"] = 3;
        record["map"] = map;
        write_save(record);
        open_scene();
        EXPECT_EQ(game->current_map, "village") << map;
        scene->queue_free();
        frames(1);
    }
}

TEST_F(MainSceneTest, MapChangeRunsBehindTheFadeAndIgnoresASecondRequest) {
    start(true);
    open_scene();
    // The opening fade takes 0.60 s, or 36 frames; after 40 it is over and cannot mix with the
    // fades of the change.
    frames(40);
    calls.clear();
    game->change_map("meadow", "");
    game->change_map("forest", "");  // dropped, not queued
    EXPECT_TRUE(scene->loading());
    frames(60);
    // Building waits for the fade to black, so the swap is never seen. The save comes after the
    // new map is in place and records meadow, and the change counts as done only after the fade
    // back in. Both fades take 0.25 + 0.35 = 0.60 s, within the 60 frames.
    const Log expected = {"change:meadow",      "hud.fade_to:1/0.25", "build:meadow",
                          "hud.set_map:meadow", "hud.close_windows",  "saved",
                          "hud.fade_to:0/0.35", "change_done"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(scene->loading());
    EXPECT_EQ(game->current_map, "meadow");
    EXPECT_EQ(saved()["map"], "meadow");
    EXPECT_EQ(saved()["_sig_state"], "ok");
    // The map left behind must be gone from the tree once the change is over.
    EXPECT_EQ(tree->root()->find_child("OldMap"), nullptr);
    EXPECT_EQ(hero().progress.visited.back(), "meadow");
}

TEST_F(MainSceneTest, AFadeStartedDuringAChangeStillEndsTheChange) {
    start(true);
    open_scene();
    frames(40);
    game->change_map("meadow", "");
    // 20 frames are 0.33 s: the fade out ended after 0.25 s and the fade in runs until 0.60 s.
    frames(20);  // the cover is black, the new map built, fading back in
    ASSERT_TRUE(scene->loading());
    // Replacing the running fade must still finish the change. If its end were lost, loading()
    // would stay true and every later request would be dropped.
    scene->hud()->fade_to(0.5, 0.1);
    EXPECT_FALSE(scene->loading());
    frames(10);
    EXPECT_NEAR(scene->hud()->fade_alpha(), 0.5, 1e-6);
    game->change_map("forest", "");
    frames(60);
    EXPECT_EQ(game->current_map, "forest");
}

TEST_F(MainSceneTest, TreasureRunnerOnlyOnMapsWithALevelRange) {
    start(true);
    open_scene();
    frames(40);
    std::vector<std::string> messages;
    game->message_posted.connect([&](const std::string& m) { messages.push_back(m); });
    const auto runners_after = [&](const std::string& map_id, int visits) {
        // Forgets the enemies of earlier maps, so the count covers only the visits of this call.
        enemies.clear();
        for (int i = 0; i < visits; ++i) {
            // Going through the village makes every round a new arrival on the map. 45 frames are
            // 0.75 s, enough for both fades.
            game->change_map("village", "");
            frames(45);
            game->change_map(map_id, "");
            frames(45);
        }
        return std::count(enemies.begin(), enemies.end(), "treasure_racoon");
    };
    EXPECT_EQ(runners_after("village", 4), 0);
    const RunRecord run{.kind = "trial", .name = "Thí Luyện", .theme = "lair"};
    // The map id instance has a definition only after a run is registered, so this must come
    // before the visits.
    MapDB::register_instance(run);
    EXPECT_EQ(runners_after("instance", 4), 0);
    // Three visits in ten on average; with the fixed clock the draws repeat.
    EXPECT_GT(runners_after("meadow", 10), 0);
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "Có tiếng leng keng... một Gấu Mèo Kho Báu đang lang thang trong vùng này!"),
              messages.end());
    // The map was entered ten times, but discovery is announced only on the first.
    EXPECT_EQ(
        std::count(messages.begin(), messages.end(), "Khám phá vùng mới: " + MapDB::get_def("meadow").name),
        1);
}

TEST_F(MainSceneTest, ChallengeRegistersTheInstanceAndASaveThereRecordsTheVillage) {
    start(true);
    open_scene();
    frames(40);
    const RunRecord run{.kind = "trial", .name = "Thí Luyện 3", .theme = "lair"};
    game->challenge_requested.emit(run);
    frames(60);
    EXPECT_EQ(game->current_map, "instance");
    EXPECT_EQ(runners, 1);
    // The instance map exists only for its run, so the save names a place the hero can return to.
    EXPECT_EQ(saved()["map"], "village");
    EXPECT_FALSE(hero().progress.has_visited("instance"));
    // A challenge asked for during a change is ignored, but its run replaces the instance definition.
    game->change_map("village", "");
    const RunRecord other{.kind = "trial", .name = "Thí Luyện 4", .theme = "lair"};
    game->challenge_requested.emit(other);
    frames(60);
    EXPECT_EQ(game->current_map, "village");
    EXPECT_EQ(MapDB::get_def("instance").instance->name, "Thí Luyện 4");
}

TEST_F(MainSceneTest, ARunEndsBackInTheVillageThroughItsPortalOrAfterAFailure) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "failed");
        start(true);
        // Enemies of the run come from the runner and not from the scene's enemy factory, so they
        // can be fought although that factory still makes bare nodes.
        open_scene([](MainSceneParts& p) { p.instance_runner = nullptr; });  // the real runner
        frames(40);
        const RunRecord run{.kind = "trial",
                            .id_number = 2,
                            .name = "Thí Luyện 2",
                            .theme = "lair",
                            .waves = {{.count = 1, .pool = {"slime"}, .level = 2}},
                            .time = 60.0};
        game->challenge_requested.emit(run);
        frames(60);
        ASSERT_EQ(game->current_map, "instance");
        auto* runner = dynamic_cast<InstanceRunner*>(game->instance.get());
        ASSERT_NE(runner, nullptr);
        EXPECT_EQ(runner->get_parent(), scene->map());
        frames(160);  // the first wave comes after 2.5 s
        ASSERT_EQ(runner->enemies().size(), 1u);
        if (won) {
            // Damage of 2^30 ends the only wave in one hit whatever the slime's health is.
            runner->enemies()[0]->take_hit(HitResult{.damage = 1 << 30}, {}, {}, Element::none);
            frames(60);  // the portal arms
            Portal* home = nullptr;
            for (engine::Node* n : scene->map()->actors->get_children())
                if (auto* p = dynamic_cast<Portal*>(n); p && p->target_map == "village") home = p;
            ASSERT_NE(home, nullptr);
            // Standing on the armed portal is all it takes to leave; the way back needs no call to
            // change_map.
            hero().set_global_position(home->get_global_position());
        } else {
            // A real death: inside the run the hero stands up where it fell after 3 s.
            hero().hp = 1.0;
            // With one point of health left the hit kills through the normal path, which the
            // runner has to notice within one frame.
            hero().receive_attack({.damage = 5}, {});
            ASSERT_FALSE(hero().is_alive());
            frames(1);
            EXPECT_EQ(runner->state, "failed");
        }
        // 4 s cover the slower case: 3 s until the hero stands up and then 0.6 s for the change of
        // map.
        frames(240);
        EXPECT_EQ(game->current_map, "village");
        // The runner is a child of the instance map, so the game's handle to it must turn invalid
        // once that map is gone.
        EXPECT_FALSE(game->instance.is_valid());
        EXPECT_TRUE(hero().is_alive());
        scene->queue_free();
        frames(1);
    }
}

TEST_F(MainSceneTest, FountainsHealOnlyALivingHeroInRange) {
    start(true);
    open_scene();
    frames(40);
    WorldMap* map = scene->map();
    ASSERT_FALSE(map->fountains.empty());
    // Copied, so that the spots tried below are all measured from one fixed point.
    const engine::Vector2 fountain = map->fountains.front();
    game->settings.auto_potion = false;  // the potion would heal the hero first
    // One second at a spot; the hero's own regeneration runs everywhere.
    const auto heal_at = [&](engine::Vector2 offset, bool dead) {
        hero().set_dead(dead);
        hero().position = fountain + offset;
        hero().hp = 1.0;
        frames(60);
        return hero().hp - 1.0;
    };
    // Natural regeneration is measured first, out of reach, and subtracted below, so what remains
    // is the fountain's share: a quarter of maximum health per second. Offsets of 20 and 30 are
    // within reach and 40 is not.
    const double natural = heal_at({40.0f, 0.0f}, false);  // out of range
    EXPECT_LT(natural, hero().max_hp() * 0.05);
    EXPECT_NEAR(heal_at({20.0f, 0.0f}, false) - natural, hero().max_hp() * 0.25, hero().max_hp() * 0.02);
    EXPECT_NEAR(heal_at({0.0f, 30.0f}, false) - natural, hero().max_hp() * 0.25, hero().max_hp() * 0.02);
    EXPECT_DOUBLE_EQ(heal_at({10.0f, 0.0f}, true), 0.0);  // a dead hero heals nowhere
}

TEST_F(MainSceneTest, ThroughEveryVillagePortalAndBackThenSave) {
    start(true);
    SaveRecord record = SaveRecord::object();
    record["level"] = 20;
    record["class_id"] = "tank";
    record["map"] = "village";
    write_save(record);
    open_scene();
    frames(40);
    std::vector<PortalEntry> exits;
    // The entries are copied because the village map they come from is replaced at the first
    // change.
    for (const auto& portal : scene->map()->portals) exits.push_back(portal.def);
    ASSERT_FALSE(exits.empty());
    for (const PortalEntry& exit : exits) {
        game->change_map(exit.to, exit.to_portal);
        frames(45);
        ASSERT_EQ(game->current_map, exit.to);
        ASSERT_EQ(scene->map()->map_id, exit.to);
        std::string back;
        for (const auto& portal : scene->map()->portals)
            if (portal.def.to == "village") back = portal.def.to_portal;
        game->change_map("village", back);
        frames(45);
        ASSERT_EQ(game->current_map, "village") << exit.to;
        // The hero has to be moved into the new map's actors each time, or it would vanish
        // together with the old map.
        EXPECT_EQ(hero().get_parent(), scene->map()->actors);
        EXPECT_FALSE(scene->loading());
    }
    EXPECT_EQ(scene->get_child_count(), 3);  // the map, the HUD and the director
    game->save_game();
    const SaveRecord out = saved();
    EXPECT_EQ(out["_sig_state"], "ok");
    EXPECT_EQ(out["map"], "village");
    EXPECT_EQ(out["class_id"], "tank");
    EXPECT_EQ(out["level"], 20);
}

TEST_F(MainSceneTest, WorldBossWaitsOnItsMapAndLeavesWhenTimeRunsOut) {
    start(true);
    open_scene();
    frames(40);
    std::vector<std::string> messages;
    game->message_posted.connect([&](const std::string& m) { messages.push_back(m); });
    WorldBossDirector& director = *scene->director();
    // The wait has been running since the scene opened, so the 40 frames have already been taken
    // off.
    EXPECT_NEAR(director.countdown(), WorldBossDirector::FIRST_DELAY - 40.0 / 60.0, 1e-6);
    director.start();
    ASSERT_TRUE(game->world_boss);
    // A copy is kept, since the game's own record is cleared when the event ends and is still
    // needed for the comparisons after that.
    const WorldBossRecord record = *game->world_boss;
    EXPECT_EQ(record.map, "meadow");
    EXPECT_EQ(record.level, hero().level + 2);
    enemies.clear();
    frames(5);
    EXPECT_TRUE(std::find(enemies.begin(), enemies.end(), record.type) ==
                enemies.end());  // not on its map yet
    // The announcement alone places nothing; the boss appears when the hero reaches its map, and
    // exactly once.
    game->change_map("meadow", "");
    frames(60);
    EXPECT_EQ(std::count(enemies.begin(), enemies.end(), record.type), 1);
    EXPECT_NE(director.boss(), nullptr);
    // Less than one frame of 1/60 s, so the first frame ends the event and the second already
    // counts towards the next boss.
    game->world_boss->time_left = 0.01;
    frames(2);
    EXPECT_FALSE(game->world_boss);
    EXPECT_EQ(director.boss(), nullptr);
    EXPECT_NE(std::find_if(messages.begin(), messages.end(),
                           [](const std::string& m) { return m.ends_with("đã rời đi..."); }),
              messages.end());
    // No countdown while a boss was active: it restarted at the announcement and ran one frame since the end.
    EXPECT_NEAR(director.countdown(), WorldBossDirector::INTERVAL - 1.0 / 60.0, 1e-6);
}

// The world boss used to be placed with its plain name and no circle, and its
// death changed nothing: no treasure, charm or count, the event ran on and a
// fresh boss stood a second later, farmable for ten minutes.
TEST_F(MainSceneTest, KillingTheWorldBossGivesItsTreasureAndEndsTheEvent) {
    start(true);
    open_scene([](MainSceneParts& p) { p.enemy = nullptr; });  // the real enemies
    frames(40);
    std::vector<std::string> messages, rewards;
    game->message_posted.connect([&](const std::string& m) { messages.push_back(m); });
    game->reward_posted.connect([&](const std::string& r, engine::Color) { rewards.push_back(r); });
    WorldBossDirector& director = *scene->director();
    director.start();
    const WorldBossRecord record = *game->world_boss;
    game->change_map(record.map, "");
    frames(60);
    auto* boss = dynamic_cast<Enemy*>(director.boss());
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->display_name, "[Boss Thế Giới] " + EnemyTypes::get_data(record.type).name);
    EXPECT_FALSE(boss->respawns);
    EXPECT_EQ(boss->level, record.level);
    // The circle is recognised by its place and size: scaled by 3 and within half a pixel of the
    // point 10 px above the boss.
    bool circle = false;
    for (engine::Node* fx : game->fx_layer.get()->get_children())
        if (auto* sprite = dynamic_cast<SpriteFX*>(fx))
            circle |= sprite->get_global_position().distance_to(boss->get_global_position() -
                                                                engine::Vector2(0.0f, 10.0f)) < 0.5f &&
                      sprite->scale.x == 3.0f;
    EXPECT_TRUE(circle) << "the orange circle 10 px above the boss";

    // Charms and position are noted before the hit, as the boss can no longer be asked afterwards.
    const int64_t charms = hero().materials.charm;
    const engine::Vector2 at = boss->get_global_position();
    // The cast drops any fraction, and adding 1 then puts the damage above the full health.
    boss->take_hit(HitResult{.damage = static_cast<int>(boss->max_hp) + 1}, {}, {}, Element::none);
    frames(2);
    EXPECT_FALSE(game->world_boss);
    EXPECT_EQ(director.boss(), nullptr);
    EXPECT_EQ(hero().materials.charm, charms + 1);
    EXPECT_EQ(hero().progress.stats.counter("world_bosses"), 1);
    EXPECT_NE(std::find(rewards.begin(), rewards.end(), "Boss Thế Giới: +1 Bùa Tất Thành"), rewards.end());
    EXPECT_NE(
        std::find(messages.begin(), messages.end(),
                  "Đã hạ Boss Thế Giới " + EnemyTypes::get_data(record.type).name + "! Rương báu rơi ra."),
        messages.end());
    std::map<std::string, std::vector<int64_t>> dropped;  // kind -> amounts near the boss
    for (engine::Node* node : game->fx_layer.get()->get_children())
        if (auto* pickup = dynamic_cast<Pickup*>(node);
            pickup && pickup->get_global_position().distance_to(at) < 80)
            dropped[pickup->kind].push_back(pickup->amount);
    auto has_amount = [&](const std::string& kind, int64_t amount) {
        // Looking up a kind that did not drop adds an empty list and counts 0, so the check fails
        // without throwing.
        return std::count(dropped[kind].begin(), dropped[kind].end(), amount) > 0;
    };
    // The division is between integers: a boss of level 3 gives 10 + 0 stones and one of level 12
    // gives 10 + 2.
    EXPECT_TRUE(has_amount("enhance_stone", 10 + record.level / 6));
    EXPECT_TRUE(has_amount("soul_stone", 5));
    EXPECT_GE(dropped["gem"].size(), 3u) << "two treasure gems beside the boss's own";
    EXPECT_GE(dropped["item"].size(), 2u);

    // No second boss on the map for the rest of the ten minutes.
    frames(180);
    EXPECT_EQ(director.boss(), nullptr);
    for (engine::Node* node : scene->map()->actors->get_children()) {
        const auto* enemy = dynamic_cast<Enemy*>(node);
        EXPECT_FALSE(enemy && enemy->display_name.starts_with("[Boss Thế Giới]"));
    }
    // The wait for the next one runs again (the kill's hit-stop slowed a few frames).
    EXPECT_LT(director.countdown(), WorldBossDirector::INTERVAL - 2.5);
    // The 2 frames after the hit and these 180 can take off at most 182 / 60 s, about 3.03 s.
    EXPECT_GE(director.countdown(), WorldBossDirector::INTERVAL - 182.0 / 60.0);
}

// At level 10 an hour pays 500 gold and 2 stones. Gold is rounded, so 300 s give 41.67 and pay 42;
// stones are cut off, so 89 minutes give 2.97 and pay 2. Negative time counts as none.
TEST(AwayReward, HoursExperienceGoldAndStones) {
    struct Case {
        int level;
        double seconds;
        double hours;
        int64_t gold;
        int64_t stones;
    } cases[] = {
        {10, 300, 300.0 / 3600, 42, 0},  {10, 7200, 2.0, 1000, 4}, {10, 3600 + 29 * 60, 89.0 / 60, 742, 2},
        {10, 30 * 3600, 12.0, 6000, 24}, {1, -50, 0.0, 0, 0},
    };
    for (const Case& c : cases) {
        const AwayReward r = MainScene::away_reward(c.level, c.seconds);
        EXPECT_NEAR(r.hours, c.hours, 1e-9) << c.seconds;
        EXPECT_EQ(r.gold, c.gold) << c.seconds;
        EXPECT_EQ(r.stones, c.stones) << c.seconds;
    }
    EXPECT_EQ(MainScene::away_reward(10, 7200).exp, 426);
    // Experience stops at 12 hours as well, so 30 hours away bring no more than 12.
    EXPECT_EQ(MainScene::away_reward(10, 30 * 3600).exp, MainScene::away_reward(10, 12 * 3600).exp);
}

}  // namespace
}  // namespace lomavia
