/*
 * Plays instance runs frame by frame on a real map and checks how InstanceRunner moves from the
 * opening wait through fights and pauses to a win or a loss. play() registers the run as a map,
 * builds it, places a hero that enemies cannot hurt and adds the runner. Tests then step time with
 * seconds() or frames(), kill enemies by hand and read the runner's state. Feedback reaches them
 * through the lists that begin() connects to the game. The runner notices a kill only when a frame
 * runs, so frames() has to follow it before the run is checked.
 */
#include "game/systems/instance_runner.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/rng.hpp"
#include "engine/core/scripted_rng.hpp"
#include "engine/core/text_format.hpp"
#include "engine/physics/physics_space.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/pickup.hpp"
#include "game/combat/hazard_zone.hpp"
#include "game/data/abyss_db.hpp"
#include "game/data/challenge_db.hpp"
#include "game/data/item_db.hpp"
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

// The pool holds a single type, so which enemy spawns is certain and tests can name it.
WaveRecord wave_of(int count, const char* type, int level, bool boss = false) {
    return {.count = count, .pool = {type}, .level = level, .boss = boss};
}

// Later checks rest on these defaults: 90 s shows as 01:30, id 4 becomes trial_best, and 2 items
// give 2 drops and 6 soul stones.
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
        // Tests with a case table call begin() again for each row; lines left from the row before
        // could make saw() pass for the wrong run.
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
        // The tree goes first, so nodes are destroyed while the temporary maps and the generator
        // are still in place. The generator is then unset because rng is a member and dies with
        // the fixture.
        tree.reset();
        MapDB::TEMP.clear();
        engine::set_global_rng(nullptr);
        test::GameFixture::TearDown();
    }

    // The instance map of the run with the hero at its spawn, then the runner.
    InstanceRunner& play(const RunRecord& run) {
        // Has to come before build(), which finds the map by INSTANCE_ID.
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
        // run and map are filled in before add_child(), because the runner goes live on entering
        // the tree: its start message and game->instance are already there when play() returns.
        r->run = run;
        r->map = map;
        runner = map->add_child(std::move(r));
        return *runner;
    }

    // The tests count 60 frames to a second, so 2.4 s is 144 frames. Rounding keeps a product just
    // under a whole number from losing a frame.
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

    // 1 << 30 is over a billion damage in one hit. It goes through take_hit(), so the normal death
    // handling runs and the modifiers see the death.
    static void kill(Enemy* e) { e->take_hit(HitResult{.damage = 1 << 30}, {}, {}, Element::none); }
    void kill_all() {
        for (Enemy* e : runner->enemies()) kill(e);
    }

    bool saw(const std::vector<std::string>& lines, const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Returns the number of pickups, not what they hold. The amounts are added to total, not
    // stored over it, so the caller starts it at 0.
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

    // The label tells the way home from any other portal on the map; null means there is none yet.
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
    // The clock has already lost some time in the fight, so it is this value, not 90, that must
    // stand still through the pause.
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
        // A node reference can be asked whether its node still exists; the plain pointers would
        // dangle once the failed run removes the wave.
        const std::vector<engine::NodeRef<Enemy>> spawned(living.begin(), living.end());
        if (c.down) hero->set_dead(true);
        // The clock starts at 2.5 s, so 4.9 s are left here and 5.0 s more runs it out with 0.1 s
        // to spare. A fallen hero is noticed within six frames.
        seconds(c.down ? 0.1 : 5.0);
        EXPECT_EQ(r.state, "failed");
        EXPECT_TRUE(saw(messages, c.message));
        EXPECT_EQ(r.status_text(), "Thí Luyện 4\n✘ Thất bại");
        frames(1);
        for (const auto& e : spawned) EXPECT_FALSE(e.is_valid()) << "the wave is taken away";
        // Standing is judged when the wait ends, not when the run fails: a hero who is up again by
        // then goes home, one still down does not.
        if (c.down && !c.stays_down) hero->set_dead(false);
        // The trip home comes about 3 s after the failure. This step stops at roughly 2.9 s, and
        // the 0.3 s below goes past it.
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
    // Less than one frame of 1/60 s, so the last kill and the end of the time fall in the same
    // frame. A failed run here would mean the clock is judged before the enemies.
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
    // Read after the kill but before the frame that ends the run, so any points for the kill
    // itself are left out and the 25 belongs to the clear.
    const int64_t season_before = hero->progress.season.xp;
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
    EXPECT_EQ(hero->progress.season.xp - season_before, 25) << "a clear's season points";
    EXPECT_EQ(hero->materials.charm, 0) << "only abyss runs give charms";
    // The slot names the village although the hero still stands in the temporary instance map.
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
    // Abyss 10 gives 2 charms and abyss 11 gives 1, while rift 10 gives none, so the number counts
    // only together with the kind. Each row plays with a new hero, so the total can be compared
    // directly.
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
    // The runner is a child of the map and goes with it. The free waits for the next frame, after
    // which game->instance reads as gone instead of dangling.
    map->queue_free();
    frames(1);
    EXPECT_FALSE(game->instance.is_valid());
}

RunRecord abyss(std::vector<std::string> mods, std::vector<WaveRecord> waves) {
    RunRecord run = trial(std::move(waves));
    run.kind = "abyss";
    run.id_number = 12;
    run.name = "Giáng Uyên 12";
    run.mods = std::move(mods);
    return run;
}

TEST_F(InstanceRunnerTest, SpawnModifiersChangeEveryWaveEnemy) {
    struct Case {
        const char* mod;
        double speed, atk, hp;
    } cases[] = {
        {"", 1.0, 1.0, 1.0}, {"fast", 1.4, 1.0, 1.0}, {"fury", 1.0, 1.3, 1.0}, {"armored", 1.0, 1.0, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mod);
        begin();
        InstanceRunner& r = play(abyss({c.mod}, {wave_of(1, "wolf", 20)}));
        seconds(2.6);
        ASSERT_EQ(r.enemies().size(), 1u);
        const Enemy& e = *r.enemies()[0];
        // A plain wolf of the same level supplies the base values, so the test still holds when
        // the enemy table changes; only the factors are fixed here.
        Enemy* plain = map->actors->add_child(Enemy::create("wolf", {}, 20, 1.0));
        EXPECT_NEAR(e.data.speed, plain->data.speed * c.speed, 1e-6);
        EXPECT_NEAR(e.stats[Stat::atk], plain->stats[Stat::atk] * c.atk, 1e-6);
        EXPECT_NEAR(e.max_hp, plain->max_hp * c.hp, 1e-6);
        EXPECT_DOUBLE_EQ(e.hp, e.max_hp);
    }
}

TEST_F(InstanceRunnerTest, EliteJoinsEveryWaveButTheBossWave) {
    InstanceRunner& r = play(abyss({"elite"}, {wave_of(2, "slime", 10), wave_of(1, "boss_slime", 12, true)}));
    seconds(2.6);
    const std::vector<Enemy*> first = r.enemies();
    ASSERT_EQ(first.size(), 3u);
    const Enemy& elite = *first.back();
    EXPECT_EQ(elite.display_name.rfind("[Tinh Anh] ", 0), 0u) << elite.display_name;
    EXPECT_EQ(elite.level, 13);
    EXPECT_NEAR(elite.power_mult, 3.0, 1e-9);
    for (Enemy* e : first) kill(e);
    // 2.7 s covers the frame that notices the dead wave and the 2.5 s pause. The one enemy found
    // then is the boss, with no elite beside it.
    seconds(2.7);
    EXPECT_EQ(r.enemies().size(), 1u);
}

TEST_F(InstanceRunnerTest, OrderedKillsPunishAWrongNumber) {
    InstanceRunner& r = play(abyss({"order"}, {wave_of(4, "slime", 10)}));
    seconds(2.6);
    EXPECT_TRUE(saw(messages, "Thứ Tự Thiên Mệnh: hạ quái theo số 1 → 4!"));
    const std::vector<Enemy*> numbered = r.enemies();
    ASSERT_EQ(numbered.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(numbered[i]->display_name.rfind(std::to_string(i + 1) + " · ", 0), 0u)
            << numbered[i]->display_name;
    EXPECT_NE(r.status_text().find("\nHạ số 1 tiếp theo"), std::string::npos) << r.status_text();

    // Number 3 first: the others mend by half and hit harder, 4 comes next.
    const double atk = numbered[0]->stats[Stat::atk];
    // Wounded to a fifth so that the mending shows: 0.2 + 0.5 = 0.7 of full health, with no cap in
    // the way.
    for (Enemy* e : numbered) e->hp = e->max_hp * 0.2;
    kill(numbered[2]);
    frames(1);
    EXPECT_TRUE(saw(popups, "SAI THỨ TỰ!"));
    EXPECT_EQ(r.next_order(), 4);
    EXPECT_NEAR(numbered[0]->hp, numbered[0]->max_hp * 0.7, numbered[0]->max_hp * 0.01);
    EXPECT_NEAR(numbered[0]->stats[Stat::atk], atk * 1.15, 1e-6);

    // 1 and 2 afterwards do not mend it: 1 is wrong again, 2 then follows it.
    popups.clear();
    kill(numbered[0]);
    frames(1);
    EXPECT_TRUE(saw(popups, "SAI THỨ TỰ!"));
    EXPECT_EQ(r.next_order(), 2);
    popups.clear();
    kill(numbered[1]);
    frames(1);
    EXPECT_FALSE(saw(popups, "SAI THỨ TỰ!"));
    // Number 3 died first, yet it is next: next_order() is one past the last kill and does not
    // look at who still lives.
    EXPECT_EQ(r.next_order(), 3);
}

TEST_F(InstanceRunnerTest, SealedBossTakesNoDamageUntilItsThreePillarsFall) {
    InstanceRunner& r = play(abyss({"seal"}, {wave_of(1, "boss_slime", 12, true)}));
    seconds(2.6);
    EXPECT_TRUE(saw(popups, "PHONG ẤN — phá 3 Trụ Phong Ấn!"));
    std::vector<Enemy*> pillars;
    Enemy* boss = nullptr;
    // Both arms of the choice are references to an Enemy*, either boss or the slot just added to
    // pillars, and the assignment writes e into it.
    for (Enemy* e : r.enemies()) (e->is_boss ? boss : pillars.emplace_back(e)) = e;
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(pillars.size(), 3u);
    EXPECT_EQ(r.pillars_left(), 3);
    EXPECT_NE(r.status_text().find("\nTrụ Phong Ấn còn: 3"), std::string::npos) << r.status_text();
    std::vector<Vector2> spots;
    for (Enemy* p : pillars) {
        EXPECT_EQ(p->type_id, "skull");
        EXPECT_EQ(p->display_name, "Trụ Phong Ấn");
        spots.push_back(p->get_global_position());
    }
    // Hits for only 10, so the boss survives and its health can be compared; kill() would end the
    // run.
    const auto strike = [](Enemy* e) { e->take_hit(HitResult{.damage = 10}, {}, {}, Element::none); };
    const double full = boss->hp;
    strike(boss);
    EXPECT_DOUBLE_EQ(boss->hp, full);
    seconds(2.0);
    for (size_t i = 0; i < pillars.size(); ++i)
        EXPECT_LT(pillars[i]->get_global_position().distance_to(spots[i]), 1.0f) << "pillars never move";

    kill(pillars[0]);
    kill(pillars[1]);
    frames(1);
    EXPECT_TRUE(boss->sealed);
    kill(pillars[2]);
    frames(1);
    EXPECT_FALSE(boss->sealed);
    EXPECT_TRUE(saw(popups, "PHONG ẤN ĐÃ PHÁ!"));
    strike(boss);
    EXPECT_LT(boss->hp, full);
}

TEST_F(InstanceRunnerTest, SplitChildrenReviveButNeverSplitAndReturnsSplitAgain) {
    InstanceRunner& r = play(abyss({"split", "revive"}, {wave_of(2, "slime", 10)}));
    seconds(2.6);
    const std::vector<Enemy*> wave = r.enemies();
    const double full_hp = wave[0]->max_hp;
    kill(wave[0]);
    frames(1);
    std::vector<Enemy*> now = r.enemies();
    ASSERT_EQ(now.size(), 3u);  // the other one and two halves
    EXPECT_NEAR(now[1]->max_hp, full_hp * 0.35, 1e-6);
    EXPECT_NEAR(now[2]->max_hp, full_hp * 0.35, 1e-6);
    EXPECT_EQ(r.pending_returns(), 1u);

    kill(now[1]);  // a split child: no split, but it comes back too
    frames(1);
    // 3 - 1 = 2. Had the half split as well, 4 would be left.
    EXPECT_EQ(r.enemies().size(), 2u);
    EXPECT_EQ(r.pending_returns(), 2u);

    seconds(5.0);
    // Two living and two returned make 4. Returned enemies join at the end of the list, so indices
    // 2 and 3 are theirs, and the one that died as a half is back at full health, not 35%.
    now = r.enemies();
    ASSERT_EQ(now.size(), 4u);
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(now[i]->display_name.rfind("[Hồi Sinh] ", 0), 0u) << now[i]->display_name;
        EXPECT_NEAR(now[i]->max_hp, full_hp, 1e-6) << "back at the type's full health";
    }
    kill(now[3]);  // the returned split child splits now
    frames(1);
    EXPECT_EQ(r.enemies().size(), 5u);

    // The whole wave down at once: the pending returns are dropped and the run is won.
    // (split halves of the last ones come first).
    for (int i = 0; i < 3 && r.state == "fighting"; ++i) {
        kill_all();
        frames(1);
    }
    EXPECT_EQ(r.pending_returns(), 0u);
    EXPECT_EQ(r.state, "cleared");
}

TEST_F(InstanceRunnerTest, AnEnemyReturnsAtMostThreeTimes) {
    InstanceRunner& r = play(abyss({"revive"}, {wave_of(2, "slime", 10)}));
    seconds(2.6);
    // One slime stays alive throughout, since a wave with no living enemy ends at once and drops
    // its pending returns.
    Enemy* keeper = r.enemies()[0];
    int returns = 0;
    for (int round = 0; round < 5; ++round) {
        for (Enemy* e : r.enemies())
            if (e != keeper) kill(e);
        frames(1);
        seconds(5.1);
        // With the keeper taken off, a round adds 1 if the other slime came back: 1 + 1 + 1 + 0 +
        // 0 = 3. The 5.1 s wait is just past the 5 s a return takes.
        returns += static_cast<int>(r.enemies().size()) - 1;
    }
    EXPECT_EQ(returns, 3);
}

TEST_F(InstanceRunnerTest, VolatileDeadBlastAndHazardFallsOnTheHero) {
    InstanceRunner& r = play(abyss({"volatile", "hazard"}, {wave_of(2, "slime", 10)}));
    seconds(2.6);
    // The radius tells the two kinds of zone apart, 26 for the blast and 30 for the falling fire,
    // and the position may be off by up to 2 units.
    const auto zones_at = [&](Vector2 at, float radius) {
        int n = 0;
        for (engine::Node* c : map->fx->get_children())
            if (auto* z = dynamic_cast<HazardZone*>(c);
                z && z->radius == radius && z->position.distance_to(at) < 2.0f)
                ++n;
        return n;
    };
    Enemy* first = r.enemies()[0];
    const Vector2 corpse = first->get_global_position();
    kill(first);
    frames(2);
    EXPECT_EQ(zones_at(corpse, 26.0f), 1) << "one blast where it died";

    // The fight is already 0.1 s and two frames old, so 2.9 s more brings it just past 3 s.
    seconds(2.9);
    EXPECT_EQ(zones_at(hero->get_global_position(), 30.0f), 1) << "fire falls on the hero after 3 s";
}

TEST_F(InstanceRunnerTest, CurseDrainsTheHeroDownToATenth) {
    InstanceRunner& r = play(abyss({"curse"}, {wave_of(1, "slime", 10)}));
    seconds(2.6);
    ASSERT_EQ(r.state, "fighting");
    game->settings.auto_potion = false;
    hero->stats[Stat::hp_regen] = 0.0;  // only the curse moves the health
    hero->hp = hero->max_hp();
    seconds(2.0);
    // The curse takes 0.6% of full health a second, so 2 s cost 1.2% and leave 98.8%.
    EXPECT_NEAR(hero->hp, hero->max_hp() * (1.0 - 0.006 * 2.0), hero->max_hp() * 0.001);
    // 10.5% less 1.2% would be 9.3%, so the drain has to stop at 10% on the way.
    hero->hp = hero->max_hp() * 0.105;
    seconds(2.0);
    EXPECT_NEAR(hero->hp, hero->max_hp() * 0.1, 1e-6) << "never below a tenth";
}

TEST_F(InstanceRunnerTest, RegenMendsLivingEnemies) {
    InstanceRunner& r = play(abyss({"regen"}, {wave_of(1, "slime", 10)}));
    seconds(2.6);
    Enemy& e = *r.enemies()[0];
    e.hp = e.max_hp * 0.5;
    seconds(1.0);
    EXPECT_NEAR(e.hp, e.max_hp * 0.52, e.max_hp * 0.002);
    // At 2% a second, 30 s would add 60% to the 52% reached above, so health has to stop at
    // max_hp.
    seconds(30.0);
    EXPECT_DOUBLE_EQ(e.hp, e.max_hp);
}

TEST_F(InstanceRunnerTest, DuelistWearsItsRarityAndClassHat) {
    RunRecord run = trial({wave_of(1, "duelist_warrior", 30, true)}, 120.0);
    run.kind = "arena";
    run.items = 0;
    run.duelist = DuelistRecord{.rank = 3, .name = "Kiếm Khách", .class_id = "warrior", .rarity = 5};
    InstanceRunner& r = play(run);
    seconds(2.6);
    ASSERT_EQ(r.enemies().size(), 1u);
    const Enemy& e = *r.enemies()[0];
    EXPECT_EQ(e.display_name, "Kiếm Khách — hạng 3");
    // The duelist's rarity is an index into RARITIES, and its colour tints all seven gear slots.
    // Only the red part is compared.
    const Rgba c = ItemDB::RARITIES[5].color;
    for (const char* slot : {"head", "chest", "shoulders", "gloves", "boots", "weapon", "off_hand"}) {
        ASSERT_TRUE(e.figure()->gear.contains(slot)) << slot;
        EXPECT_FLOAT_EQ(e.figure()->gear.at(slot).r, c.r) << slot;
    }
    EXPECT_EQ(e.figure()->hat, HeroMotor::class_hat("warrior"));
}

TEST_F(InstanceRunnerTest, AbyssStatusNamesItsMechanics) {
    // "unknown" adds no name to the text. No wave has spawned yet, so the status ends with the
    // mechanics line and has no line about the next number.
    InstanceRunner& r = play(abyss({"fury", "order", "unknown"}, {wave_of(1, "slime", 10)}));
    EXPECT_EQ(r.mechanics_text(), std::string(AbyssDB::mechanic("fury")->name) + ", " +
                                      std::string(AbyssDB::mechanic("order")->name));
    EXPECT_EQ(r.status_text(), "Giáng Uyên 12\nĐợt 1/1   Quái còn: 0   ⏱ 01:30\n" + r.mechanics_text());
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
        // One prepared draw per row. A tome at 0.99 means it is as good as certain, and none at
        // 0.0 means there is no chance at all. For abyss 21, 0.11 wins and 0.13 loses, so the
        // chance lies between them.
        scripted.push_f(c.draw);
        engine::set_global_rng(&scripted);
        const RunRecord run{.kind = c.kind, .id_text = c.id_text, .id_number = c.id};
        EXPECT_EQ(InstanceRunner::tome_drops(run), c.tomes) << c.kind << " " << c.id << " " << c.draw;
        // scripted dies at the end of this pass, so the fixture's generator is put back first;
        // otherwise the global pointer would dangle.
        engine::set_global_rng(&rng);
    }
}

}  // namespace
}  // namespace lomavia
