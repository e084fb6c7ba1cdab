// One cast of the line with a real hero and scripted dice: the bite window
// (a press too early does nothing, inside it lands, past it misses), the
// catch by its roll with its popup, sound and bag count, the breaks (a step,
// combat, death), and casting only with water in reach of the map.
#include "game/actors/fishing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/scripted_rng.hpp"
#include "game/actors/hero_materials.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/data/fishing_db.hpp"
#include "game/ui/hud.hpp"
#include "game/world/world_map.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

constexpr double FRAME = 1.0 / 60.0;
// The water lies 20 px below the hero. The cast is given this point directly, so most of these
// tests need no map.
constexpr Vector2 SHORE{100.0f, 100.0f};
constexpr Vector2 WATER{100.0f, 120.0f};

struct Popup {
    Vector2 at;
    std::string text;
    engine::Color color;
    bool big = false;
};

// The fixture hangs a line on the hero with its dice already loaded and moves time on in frames.
// Results are read from the hero's fish, the signals and the audio log.
class FishingTest : public test::GameFixture {
  protected:
    test::FakePlayer* hero = nullptr;
    engine::ScriptedRng dice;
    std::vector<std::string> messages;
    std::vector<Popup> popups;

    void SetUp() override {
        test::GameFixture::SetUp();
        // The sound files are written before start(), so the four effects the tests count can be
        // found when the game plays them.
        std::filesystem::create_directories(sounds.dir() / "assets/ninja_adventure/sfx");
        for (const char* s : {"whoosh", "talk", "item", "powerup"})
            ASSERT_TRUE(
                sounds.write(std::string("assets/ninja_adventure/sfx/") + s + ".wav", {.seconds = 0.1}));
        start(false);
        hero = add_player();
        hero->position = SHORE;
        game->message_posted.connect([this](const std::string& m) { messages.push_back(m); });
        game->popup_requested.connect([this](Vector2 at, const std::string& text, engine::Color c, bool big) {
            popups.push_back({at, text, c, big});
        });
    }

    // A cast whose wait is `wait` seconds and whose catch roll is `roll` (0..99).
    Fishing* cast(double wait = 3.0, int64_t roll = 0) {
        // The wait is scripted as a range and the catch as an integer, so each test fixes both
        // when the bite comes and what it brings. The hero owns the returned line; the pointer is
        // no longer valid once the line has ended and been freed.
        dice.push_range(wait).push_i(roll);
        auto line = std::make_unique<Fishing>();
        line->player = engine::NodeRef<Player>(hero);
        line->water = WATER;
        line->rng = &dice;
        return hero->add_child(std::move(line));
    }

    // Rounding to the nearest frame matters: 0.55 s divided by a sixtieth may come out a hair
    // under 33, and cutting it off would lose a frame.
    void run(double seconds) { frames(static_cast<int>(std::lround(seconds / FRAME))); }
    // The release is queued after the frame that sees the press, so it is handled in the next one.
    // Callers that look at the tree afterwards step one more frame.
    void tap_interact() {
        tree->push_action("interact", true);
        frames(1);
        tree->push_action("interact", false);
    }
    bool line_out() const { return Fishing::line_out(*hero); }

    int plays(std::string_view sound) const {
        int n = 0;
        // The leading slash makes the whole file name match, so a sound whose name merely ends in
        // the same word is not counted.
        const std::string tail = std::string(1, '/').append(sound).append(".wav");
        for (const auto& v : audio_log->plays()) n += v.start.name.ends_with(tail) ? 1 : 0;
        return n;
    }
    // Adds up all kinds in the bag, junk included.
    int64_t caught() const {
        int64_t n = 0;
        for (const auto& [id, count] : hero->materials.fish) n += count;
        return n;
    }
};

TEST_F(FishingTest, TheCastWaitsThenBitesForNineTenthsOfASecond) {
    Fishing* line = cast(3.0);
    frames(1);
    EXPECT_EQ(line->position, WATER);
    EXPECT_EQ(messages, std::vector<std::string>{std::string(Fishing::START_TEXT)});
    EXPECT_EQ(plays("whoosh"), 1);

    // With the frame above and the tap this comes to 152 frames, or 2.53 s, still short of the 3 s
    // wait. The 33 frames run further down bring it to 3.08 s, just inside the bite.
    run(2.5);
    tap_interact();  // too early: nothing
    EXPECT_EQ(line->stage(), Fishing::Stage::wait);
    EXPECT_EQ(caught(), 0);
    // The same key also casts, so a press during the wait could otherwise add a second line.
    int lines = 0;
    for (engine::Node* c : hero->get_children()) lines += dynamic_cast<Fishing*>(c) ? 1 : 0;
    EXPECT_EQ(lines, 1);  // and no second cast

    run(0.55);
    ASSERT_EQ(line->stage(), Fishing::Stage::bite);
    EXPECT_EQ(plays("talk"), 1);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, "!");
    EXPECT_EQ(popups[0].at, WATER - Vector2(0.0f, 14.0f));
    EXPECT_EQ(popups[0].color, (engine::Color{1.0f, 0.9f, 0.3f}));
    EXPECT_TRUE(popups[0].big);
}

TEST_F(FishingTest, APressInsideTheBiteLandsAndAfterItMisses) {
    struct Case {
        // The bite lasts 0.9 s, and the cases at 0.85 and 0.95 stand on either side of its end.
        // The first is 51 frames plus the one of the tap, 0.87 s, and still lands.
        double into_bite;
        bool lands;
    } cases[] = {{0.05, true}, {0.5, true}, {0.85, true}, {0.95, false}, {1.5, false}};
    for (const Case& c : cases) {
        messages.clear();
        const int64_t before = caught();
        const int64_t stat = hero->progress.stats.fish.value_or(0);
        cast(2.0);
        run(2.0 + FRAME);  // the frame the bite starts
        run(c.into_bite);
        tap_interact();
        frames(1);
        EXPECT_FALSE(line_out()) << c.into_bite;
        EXPECT_EQ(caught() - before, c.lands ? 1 : 0) << c.into_bite;
        EXPECT_EQ(hero->progress.stats.fish.value_or(0) - stat, c.lands ? 1 : 0) << c.into_bite;
        // A catch adds no message, as it is announced by a popup; a miss adds one line after the
        // start text.
        const std::vector<std::string> said =
            c.lands
                ? std::vector<std::string>{std::string(Fishing::START_TEXT)}
                : std::vector<std::string>{std::string(Fishing::START_TEXT), std::string(Fishing::LATE_TEXT)};
        EXPECT_EQ(messages, said) << c.into_bite;
    }
}

TEST_F(FishingTest, TheRollPicksTheCatchByItsWeight) {
    // Rolls 54 and 55 lie on either side of a border, as do 92 and 93: the carp takes 0..54, which
    // is 55 rolls in a hundred, and the junk 93..99, which is 7.
    struct Case {
        int64_t roll;
        std::string_view id;
        bool big;
        std::string_view sound;
    } cases[] = {
        {0, "carp", false, "item"},   {54, "carp", false, "item"},     {55, "gold", false, "item"},
        {80, "squid", false, "item"}, {90, "dragon", true, "powerup"}, {92, "dragon", true, "powerup"},
        {93, "junk", false, "item"},  {99, "junk", false, "item"},
    };
    for (const Case& c : cases) {
        popups.clear();
        clock.advance(1.0);  // past the gate against one sound played twice at once
        const int64_t had = HeroMaterials::count_in(hero->materials.fish, c.id);
        const int64_t stat = hero->progress.stats.fish.value_or(0);
        const int sounds_before = plays(c.sound);
        cast(2.0, c.roll);
        run(2.0 + FRAME + 0.3);
        tap_interact();
        EXPECT_EQ(HeroMaterials::count_in(hero->materials.fish, c.id) - had, 1) << c.roll;
        EXPECT_EQ(hero->progress.stats.fish.value_or(0) - stat, 1) << c.roll;  // junk counts too
        EXPECT_EQ(plays(c.sound) - sounds_before, 1) << c.roll;
        ASSERT_EQ(popups.size(), 2u) << c.roll;  // the "!" and the catch
        const FishRecord* fish = FishingDB::fish(c.id);
        ASSERT_TRUE(fish);
        // Name and colour are read from the fish record, so a change there needs no change here.
        // The text rises over the hero, not over the float.
        EXPECT_EQ(popups[1].text, "+1 " + std::string(fish->name));
        EXPECT_EQ(popups[1].at, SHORE - Vector2(0.0f, 30.0f));
        EXPECT_EQ(popups[1].color,
                  (engine::Color{fish->color.r, fish->color.g, fish->color.b, fish->color.a}));
        EXPECT_EQ(popups[1].big, c.big) << c.roll;
        frames(1);
        EXPECT_FALSE(line_out());
    }
}

TEST_F(FishingTest, AStepCombatOrDeathBreaksTheLineOff) {
    // The shuffle of (4, 4) is 5.7 px long and is forgiven, while 6.5 px breaks the line, so the
    // limit lies between the two.
    struct Case {
        const char* what;
        std::function<void(test::FakePlayer&)> act;
        bool breaks;
    } cases[] = {
        {"a small shuffle", [](test::FakePlayer& h) { h.position = SHORE + Vector2(4.0f, 4.0f); }, false},
        {"a step", [](test::FakePlayer& h) { h.position = SHORE + Vector2(6.5f, 0.0f); }, true},
        {"combat", [](test::FakePlayer& h) { h.motor()->mark_combat(); }, true},
        {"death", [](test::FakePlayer& h) { h.set_dead(true); }, true},
    };
    for (const Case& c : cases) {
        messages.clear();
        // Place, life and combat timer are put back for each case, otherwise the step, fight or
        // death of one would break the next line as well.
        hero->position = SHORE;
        hero->set_dead(false);
        hero->motor()->combat_timer = 99.0;
        Fishing* line = cast(3.0);
        run(1.0);
        c.act(*hero);
        frames(2);
        if (c.breaks) {
            EXPECT_FALSE(line_out()) << c.what;
            EXPECT_EQ(messages.back(), Fishing::BROKEN_TEXT) << c.what;
        } else {
            EXPECT_EQ(line->stage(), Fishing::Stage::wait) << c.what;
            // A line that held is still out and has to be removed by hand before the next case
            // casts its own.
            line->queue_free();
            frames(1);
        }
        EXPECT_EQ(messages.size(), c.breaks ? 2u : 1u) << c.what;
    }
    EXPECT_EQ(caught(), 0);
}

TEST_F(FishingTest, InteractCastsOnlyWithWaterInReach) {
    auto* map = tree->root()->emplace_child<WorldMap>();
    map->build("village", {});
    Hud hud;
    hud.set_map(static_cast<engine::Node*>(map), true);
    game->hud = &hud;
    const Vector2 pond = WorldMap::cell_center({5, 21});
    hero->mounted = true;

    // At 60 px from the pond's cell the cast is refused, and the refusal must leave the hero
    // untouched, mount included. From 20 px the interact key succeeds, and casting dismounts.
    EXPECT_FALSE(Fishing::start_near(*hero, pond + Vector2(0.0f, -60.0f)));
    EXPECT_FALSE(line_out());
    EXPECT_TRUE(hero->mounted);  // nothing happens without water

    hero->position = pond + Vector2(0.0f, -20.0f);
    hero->mounted = true;
    tree->push_action("interact", true);
    frames(1);
    tree->push_action("interact", false);
    ASSERT_TRUE(line_out());
    EXPECT_FALSE(hero->mounted);
    auto* line = dynamic_cast<Fishing*>(hero->find_child("Fishing", false));
    ASSERT_TRUE(line);
    // The line aims at the water the map finds from where the hero stands, not at the pond's cell
    // centre used to place the hero.
    EXPECT_EQ(line->water, map->water_near(hero->position));
    // The hud is a local of this test, so the game must let go of it before it is destroyed and
    // the fixture tears down.
    game->hud = nullptr;
}

}  // namespace
}  // namespace lomavia
