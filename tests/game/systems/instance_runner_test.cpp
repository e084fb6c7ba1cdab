#include "game/systems/instance_runner.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/rng.hpp"
#include "engine/core/scripted_rng.hpp"
#include "engine/core/text_format.hpp"
#include "engine/physics/physics_space.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/pickup.hpp"
#include "game/data/challenge_db.hpp"
#include "game/data/map_db.hpp"
#include "game/world/portal.hpp"
#include "game/world/world_map.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// A hero the run's enemies cannot hurt; a test downs it by hand.
class SturdyHero : public test::FakePlayer {
  public:
    void receive_attack(const HitResult&, Vector2) override {}
};

WaveRecord wave_of(int count, const char* type, int level, bool boss = false) {
    return {.count = count, .pool = {type}, .level = level, .boss = boss};
}

RunRecord trial(std::vector<WaveRecord> waves, double time = 90.0) {
    return {.kind = "trial",
            .id_number = 4,
            .name = "Thí Luyện 4",
            .theme = "lair",
            .waves = std::move(waves),
            .time = time,
            .rarity = {0, 1},
            .items = 2};
}

class InstanceRunnerTest : public test::GameFixture {
  protected:
    engine::Rng rng{11};
    WorldMap* map = nullptr;
    SturdyHero* hero = nullptr;
    InstanceRunner* runner = nullptr;
    std::vector<std::string> messages;
    std::vector<std::string> popups;
    std::vector<std::string> rewards;
    std::vector<std::string> map_requests;

    void SetUp() override {
        test::GameFixture::SetUp();
        engine::set_global_rng(&rng);
        begin();
    }

    // A fresh game whose feedback the test hears.
    void begin() {
        messages.clear();
        popups.clear();
        rewards.clear();
        map_requests.clear();
        start(true);
        game->message_posted.connect([this](const std::string& m) { messages.push_back(m); });
        game->reward_posted.connect([this](const std::string& m, engine::Color) { rewards.push_back(m); });
        game->popup_requested.connect(
            [this](Vector2, const std::string& text, engine::Color, bool) { popups.push_back(text); });
        game->map_change_requested.connect(
            [this](const std::string& id, const std::string&) { map_requests.push_back(id); });
    }

    void TearDown() override {
        tree.reset();
        MapDB::TEMP.clear();
        engine::set_global_rng(nullptr);
        test::GameFixture::TearDown();
    }

    // The instance map of the run with the hero at its spawn, then the runner.
    InstanceRunner& play(const RunRecord& run) {
        MapDB::register_instance(run);
        auto space = std::make_unique<engine::PhysicsSpace>();
        auto* scene = tree->root()->add_child(std::move(space));
        map = scene->add_child(std::make_unique<WorldMap>());
        map->build(MapDB::INSTANCE_ID);
        game->current_map = std::string(MapDB::INSTANCE_ID);
        game->fx_layer = map->fx;
        auto h = std::make_unique<SturdyHero>();
        h->position = map->player_spawn;
        hero = map->actors->add_child(std::move(h));
        hero->recalc_stats(true);
        game->player = hero;
        auto r = std::make_unique<InstanceRunner>();
        r->run = run;
        r->map = map;
        runner = map->add_child(std::move(r));
        return *runner;
    }

    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

    static void kill(Enemy* e) { e->take_hit(HitResult{.damage = 1 << 30}, {}, {}, Element::none); }
    void kill_all() {
        for (Enemy* e : runner->enemies()) kill(e);
    }

    bool saw(const std::vector<std::string>& lines, const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    int pickups_of(std::string_view kind, int64_t* total = nullptr) const {
        int n = 0;
        for (engine::Node* c : map->fx->get_children()) {
            auto* p = dynamic_cast<Pickup*>(c);
            if (!p || p->kind != kind) continue;
            ++n;
            if (total) *total += p->amount;
        }
        return n;
    }

    Portal* home_portal() const {
        for (engine::Node* c : map->actors->get_children())
            if (auto* p = dynamic_cast<Portal*>(c); p && p->label == InstanceRunner::HOME_LABEL) return p;
        return nullptr;
    }
};

TEST_F(InstanceRunnerTest, WavesSpawnInOrderAndTheNextStartsWhenTheLastEnemyDies) {
    InstanceRunner& r = play(trial({wave_of(2, "slime", 3), wave_of(1, "wolf", 5)}));
    EXPECT_EQ(game->instance.get(), &r);
    EXPECT_TRUE(saw(messages, "Bắt đầu: Thí Luyện 4. Tiêu diệt toàn bộ quái trong 90 giây!"));
    EXPECT_EQ(r.status_text(), "Thí Luyện 4\nĐợt 1/2   Quái còn: 0   ⏱ 01:30");

    // Nothing comes in the first 2.5 s, and the clock waits.
    seconds(2.4);
    EXPECT_EQ(r.state, "starting");
    EXPECT_TRUE(r.enemies().empty());
    EXPECT_DOUBLE_EQ(r.time_left, 90.0);
    seconds(0.2);
    ASSERT_EQ(r.state, "fighting");
    std::vector<Enemy*> first = r.enemies();
    ASSERT_EQ(first.size(), 2u);
    for (Enemy* e : first) {
        EXPECT_EQ(e->type_id, "slime");
        EXPECT_EQ(e->level, 3);
        EXPECT_FALSE(e->respawns);
        EXPECT_TRUE(e->always_aggro);
    }
    EXPECT_TRUE(saw(popups, "Đợt 1/2"));

    // One of two down: the wave goes on.
    kill(first[0]);
    frames(2);
    EXPECT_EQ(r.state, "fighting");
    EXPECT_EQ(r.enemies().size(), 1u);
    EXPECT_NE(r.status_text().find("Quái còn: 1"), std::string::npos);

    // The last one down: a pause with the clock standing, then wave 2.
    kill(first[1]);
    frames(1);
    EXPECT_EQ(r.state, "between");
    EXPECT_EQ(r.wave, 1);
    EXPECT_TRUE(saw(popups, "Đợt 1 hoàn thành!"));
    const double frozen = r.time_left;
    seconds(2.4);
    EXPECT_DOUBLE_EQ(r.time_left, frozen);
    EXPECT_TRUE(r.enemies().empty());
    seconds(0.2);
    ASSERT_EQ(r.enemies().size(), 1u);
    EXPECT_EQ(r.enemies()[0]->type_id, "wolf");
    EXPECT_EQ(r.enemies()[0]->level, 5);
    EXPECT_TRUE(saw(popups, "Đợt 2/2"));
    kill(r.enemies()[0]);
    frames(1);
    EXPECT_EQ(r.state, "cleared");
    EXPECT_EQ(r.status_text(), "Thí Luyện 4\n✔ CHIẾN THẮNG — vào cổng để về làng");
}

TEST_F(InstanceRunnerTest, TimeOutOrAFallenHeroFailsTheRunAndGoesHomeOnlyStanding) {
    struct Case {
        const char* name;
        bool down;        // the hero falls in the fight
        bool stays_down;  // and is still down when the wait ends
        const char* message;
        bool goes_home;
    } cases[] = {
        {"time", false, false, "Hết thời gian! Thí Luyện 4 thất bại. Trở về làng...", true},
        {"down", true, false, "Bạn đã gục ngã. Thí Luyện 4 thất bại. Trở về làng...", true},
        {"still down", true, true, "Bạn đã gục ngã. Thí Luyện 4 thất bại. Trở về làng...", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        InstanceRunner& r = play(trial({wave_of(2, "slime", 3)}, 5.0));
        seconds(2.6);
        ASSERT_EQ(r.state, "fighting");
        const std::vector<Enemy*> living = r.enemies();
        const std::vector<engine::NodeRef<Enemy>> spawned(living.begin(), living.end());
        if (c.down) hero->set_dead(true);
        seconds(c.down ? 0.1 : 5.0);
        EXPECT_EQ(r.state, "failed");
        EXPECT_TRUE(saw(messages, c.message));
        EXPECT_EQ(r.status_text(), "Thí Luyện 4\n✘ Thất bại");
        frames(1);
        for (const auto& e : spawned) EXPECT_FALSE(e.is_valid()) << "the wave is taken away";
        if (c.down && !c.stays_down) hero->set_dead(false);
        seconds(2.8);
        EXPECT_TRUE(map_requests.empty());
        seconds(0.3);
        EXPECT_EQ(map_requests,
                  c.goes_home ? std::vector<std::string>{"village"} : std::vector<std::string>{});
    }
}

TEST_F(InstanceRunnerTest, TheLastKillAsTimeRunsOutStillWins) {
    InstanceRunner& r = play(trial({wave_of(1, "slime", 3)}, 90.0));
    seconds(2.6);
    r.time_left = 0.001;
    kill(r.enemies()[0]);
    frames(1);
    EXPECT_EQ(r.state, "cleared");
}

TEST_F(InstanceRunnerTest, VictoryDropsTheRewardsRecordsTheClearAndOpensTheWayHome) {
    const RunRecord run = trial({wave_of(1, "slime", 10)});
    InstanceRunner& r = play(run);
    seconds(2.6);
    const int64_t items_before = pickups_of("item");
    kill(r.enemies()[0]);
    frames(1);
    ASSERT_EQ(r.state, "cleared");
    EXPECT_TRUE(saw(popups, "CHIẾN THẮNG!"));
    EXPECT_TRUE(
        saw(rewards, engine::format("Hoàn thành Thí Luyện 4! +%d EXP, +%d vàng và 2 trang bị",
                                    {ChallengeDB::victory_exp(run), ChallengeDB::victory_gold(run)})));
    int64_t soul_stones = 0;
    pickups_of("soul_stone", &soul_stones);
    EXPECT_EQ(soul_stones, 6);  // 2 + 2 x items
    EXPECT_EQ(pickups_of("item") - items_before, 2);
    EXPECT_EQ(hero->progress.trial_best, 4);
    EXPECT_EQ(hero->materials.charm, 0) << "only abyss runs give charms";
    EXPECT_EQ(game->read_slot(game->save_slot())["map"], "village");

    Portal* portal = home_portal();
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->target_map, "village");
    EXPECT_TRUE(portal->target_portal.empty());
    EXPECT_NEAR(portal->get_global_position().y - hero->get_global_position().y, 30.0f, 1.0f);
    // Walking into it, once it is armed, takes the hero home.
    seconds(1.0);
    hero->set_global_position(portal->get_global_position());
    frames(3);
    EXPECT_EQ(map_requests, std::vector<std::string>{"village"});
}

TEST_F(InstanceRunnerTest, AbyssAndPeerlessVictoriesGiveForgeCharms) {
    struct Case {
        const char* kind;
        int id;
        int64_t charms;
    } cases[] = {{"abyss", 10, 2}, {"abyss", 11, 1}, {"peerless", 1, 5}, {"rift", 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.id));
        begin();
        RunRecord run = trial({wave_of(1, "slime", 3)});
        run.kind = c.kind;
        run.id_number = c.id;
        InstanceRunner& r = play(run);
        seconds(2.6);
        kill(r.enemies()[0]);
        frames(1);
        ASSERT_EQ(r.state, "cleared");
        EXPECT_EQ(hero->materials.charm, c.charms);
    }
}

TEST_F(InstanceRunnerTest, LeavingTheSceneClearsTheGamesInstance) {
    InstanceRunner& r = play(trial({wave_of(1, "slime", 3)}));
    EXPECT_EQ(game->instance.get(), &r);
    map->queue_free();
    frames(1);
    EXPECT_FALSE(game->instance.is_valid());
}

TEST_F(InstanceRunnerTest, TomesByKind) {
    struct Case {
        const char* kind;
        const char* id_text;
        int id;
        double draw;
        int tomes;
    } cases[] = {
        {"abyss", "", 20, 0.99, 1},    {"abyss", "", 21, 0.11, 1},   {"abyss", "", 21, 0.13, 0},
        {"peerless", "", 1, 0.99, 2},  {"rift", "", 15, 0.05, 1},    {"rift", "", 14, 0.0, 0},
        {"stage", "hell", 3, 0.04, 1}, {"stage", "hard", 3, 0.0, 0}, {"dungeon", "", 0, 0.0, 0},
        {"trial", "", 9, 0.0, 0},      {"arena", "", 3, 0.0, 0},
    };
    for (const Case& c : cases) {
        engine::ScriptedRng scripted;
        scripted.push_f(c.draw);
        engine::set_global_rng(&scripted);
        const RunRecord run{.kind = c.kind, .id_text = c.id_text, .id_number = c.id};
        EXPECT_EQ(InstanceRunner::tome_drops(run), c.tomes) << c.kind << " " << c.id << " " << c.draw;
        engine::set_global_rng(&rng);
    }
}

}  // namespace
}  // namespace lomavia
