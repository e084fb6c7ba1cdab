// The hero walks the real village, built by the real main scene, from its
// spawn to the east portal: with keys, with a gamepad stick and with taps.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <deque>
#include <map>

#include "game/actors/hero_motor.hpp"
#include "game/actors/player.hpp"
#include "game/data/map_db.hpp"
#include "game/scenes/main_scene.hpp"
#include "game/ui/hud.hpp"
#include "game/world/world_map.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// Cell centres from one cell to another over open ground, four-connected
// (so the hero's body never clips a corner), keeping two cells clear of the
// other portals' squares.
std::vector<Vector2> route(const WorldMap& map, MapCell from, MapCell to) {
    // This rules out a square of five by five cells round each portal except the target's own, so
    // the walk cannot touch a wrong portal and change to another map.
    auto near_other_portal = [&](MapCell c) {
        for (const auto& p : map.portals) {
            if ((p.cell.x != to.x || p.cell.y != to.y) && std::abs(p.cell.x - c.x) <= 2 &&
                std::abs(p.cell.y - c.y) <= 2) {
                return true;
            }
        }
        return false;
    };
    // The map holds the cell each cell was reached from and also marks it as visited. The start
    // points to itself so that it counts as visited too.
    std::map<std::pair<int, int>, MapCell> came;
    std::deque<MapCell> open = {from};
    came[{from.x, from.y}] = from;
    const MapCell steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty()) {
        // Cells are taken in the order they were found, so the first way to reach a cell is also
        // the shortest in steps.
        const MapCell c = open.front();
        open.pop_front();
        if (c.x == to.x && c.y == to.y) break;
        for (MapCell s : steps) {
            const MapCell n{c.x + s.x, c.y + s.y};
            if (n.x < 0 || n.y < 0 || n.x >= map.size.x || n.y >= map.size.y) continue;
            if (map.is_blocked(n) || near_other_portal(n) || came.count({n.x, n.y})) continue;
            came[{n.x, n.y}] = c;
            open.push_back(n);
        }
    }
    std::vector<Vector2> path;
    // An unreachable target gives an empty path, which the tests check before they walk.
    if (!came.count({to.x, to.y})) return path;
    // The links lead backwards from the target, so each centre is put at the front. The start cell
    // is left out, and a start equal to the target gives an empty path as well.
    for (MapCell c = to; !(c.x == from.x && c.y == from.y); c = came[{c.x, c.y}]) {
        path.insert(path.begin(), WorldMap::cell_center(c));
    }
    return path;
}

MapCell cell_of(Vector2 p) {
    // The cast cuts the fraction off toward zero, so this holds for positions that are not
    // negative: one and a half tiles from the edge falls in cell 1.
    return {static_cast<int>(p.x) / WorldMap::TILE, static_cast<int>(p.y) / WorldMap::TILE};
}

// Each test plans the same route and differs only in how it steers the hero. Every change of map
// is recorded, and the first one ends the walk.
class HeroWalkTest : public test::GameFixture {
  protected:
    MainScene* scene = nullptr;
    std::vector<std::string> changes;
    double darkest = 0.0;

    void SetUp() override {
        test::GameFixture::SetUp();
        start(true);
        auto s = std::make_unique<MainScene>();
        scene = s.get();
        tree->root()->add_child(std::move(s));
        frames(40);  // the opening fade
        ASSERT_EQ(scene->map()->map_id, "village");
        game->map_change_requested.connect(scene, [this](const std::string& map, const std::string& portal) {
            // Map and arrival portal are joined into one text, so a single comparison checks both
            // and also shows that exactly one change was asked for.
            changes.push_back(map + "/" + portal);
        });
    }
    void TearDown() override {
        // This table belongs to MapDB and not to the fixture, so whatever a test leaves in it
        // would still be there for the next one.
        MapDB::TEMP.clear();
        test::GameFixture::TearDown();
    }

    Player& hero() { return *scene->player(); }
    std::vector<Vector2> route_to_east_portal() {
        const WorldMap& map = *scene->map();
        const WorldMap::PortalRecord* east = nullptr;
        // The portal is found by where it leads, not by its position.
        for (const auto& p : map.portals) {
            if (p.def.to == "meadow") east = &p;
        }
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // noted here and an empty path makes the caller stop.
        EXPECT_NE(east, nullptr);
        if (!east) return {};
        return route(map, cell_of(hero().get_global_position()), east->cell);
    }
    // One frame, remembering how dark the cover got.
    void frame() {
        frames(1);
        // The highest value is kept because the cover is clear again by the time the checks run. A
        // missing HUD is skipped.
        if (Hud* hud = scene->hud()) darkest = std::max(darkest, hud->fade_alpha());
    }
    // Walks the route with `steer` choosing the input toward each waypoint,
    // until the map changes (or time runs out).
    template <class Steer>
    void follow(const std::vector<Vector2>& path, Steer steer) {
        size_t next = 0;
        // The limit is 2400 frames, 40 s of play, so a stuck hero fails the arrival check and does
        // not hang the test.
        for (int i = 0; i < 60 * 40 && changes.empty(); ++i) {
            // A waypoint counts as reached within 3 px, and several may be passed in one frame.
            // The index stops at the last point, which keeps path[next] valid as long as the path
            // is not empty.
            while (next + 1 < path.size() && hero().get_global_position().distance_to(path[next]) < 3.0f)
                ++next;
            steer(path[next] - hero().get_global_position());
            frame();
        }
    }
    void expect_arrived_in_meadow() {
        ASSERT_EQ(changes, std::vector<std::string>{"meadow/west"});
        // Loading alone is not enough to wait for: the loop also goes on until the cover has been
        // fully dark once. Each loop gives up after 60 frames, leaving the checks below to report
        // the failure.
        for (int i = 0; i < 60 && (scene->loading() || darkest < 1.0); ++i) frame();
        for (int i = 0; i < 60 && scene->loading(); ++i) frame();
        EXPECT_FALSE(scene->loading());
        ASSERT_EQ(scene->map()->map_id, "meadow");
        EXPECT_EQ(game->current_map, "meadow");
        EXPECT_DOUBLE_EQ(darkest, 1.0);                      // faded fully out...
        EXPECT_NEAR(scene->hud()->fade_alpha(), 0.0, 1e-6);  // ...and back in
        const Vector2 arrival = scene->map()->arrival_point("west");
        EXPECT_LT(hero().get_global_position().distance_to(arrival), 2.0f);
        // The hero must have been moved under the new map's actors, not just placed at the right
        // coordinates.
        EXPECT_EQ(hero().get_parent(), scene->map()->actors);
    }
};

TEST_F(HeroWalkTest, KeysWalkFromTheSpawnThroughTheEastPortal) {
    const std::vector<Vector2> path = route_to_east_portal();
    ASSERT_FALSE(path.empty());
    std::map<std::string, bool> held;
    auto hold = [&](const char* action, bool on) {
        // An action is sent only when its state changes, as a real key would be. An action not
        // seen before reads as released.
        if (held[action] == on) return;
        held[action] = on;
        tree->push_action(action, on);
    };
    follow(path, [&](Vector2 d) {
        // Keys are let go within 1.5 px of the waypoint on each axis. The farthest point where all
        // are released is then about 2.1 px away, inside the 3 px that counts as reached, so the
        // hero cannot stop short of a waypoint in between.
        hold("move_right", d.x > 1.5f);
        hold("move_left", d.x < -1.5f);
        hold("move_down", d.y > 1.5f);
        hold("move_up", d.y < -1.5f);
    });
    // Keys still held would carry the hero away from the arrival point that is checked next.
    for (const char* a : {"move_right", "move_left", "move_down", "move_up"}) hold(a, false);
    expect_arrived_in_meadow();
}

TEST_F(HeroWalkTest, AGamepadStickWalksTheSameWay) {
    const std::vector<Vector2> path = route_to_east_portal();
    ASSERT_FALSE(path.empty());
    follow(path, [&](Vector2 d) {
        // Beyond 1 px the stick is pushed fully in the waypoint's direction; closer than that the
        // offset itself is used, so the push weakens near the point.
        const Vector2 stick = d.length() > 1.0f ? d.normalized() : d;
        tree->push_input(engine::InputEvent::joy_axis(SDL_CONTROLLER_AXIS_LEFTX, stick.x));
        tree->push_input(engine::InputEvent::joy_axis(SDL_CONTROLLER_AXIS_LEFTY, stick.y));
    });
    // A stick keeps its last value until a new event arrives, so both axes have to be centred by
    // hand.
    tree->push_input(engine::InputEvent::joy_axis(SDL_CONTROLLER_AXIS_LEFTX, 0.0f));
    tree->push_input(engine::InputEvent::joy_axis(SDL_CONTROLLER_AXIS_LEFTY, 0.0f));
    expect_arrived_in_meadow();
}

TEST_F(HeroWalkTest, TapsWalkToEachCornerAndIntoThePortal) {
    const std::vector<Vector2> path = route_to_east_portal();
    ASSERT_FALSE(path.empty());
    // Only the corners of the route are tapped; the hero walks straight between them.
    std::vector<Vector2> corners;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        // A corner is a point where the step in differs from the step out: arriving along x and
        // leaving along y is one, two equal steps are not. The first point has no step in and is
        // skipped.
        const bool turns = i > 0 && ((path[i].x - path[i - 1].x) != (path[i + 1].x - path[i].x) ||
                                     (path[i].y - path[i - 1].y) != (path[i + 1].y - path[i].y));
        if (turns) corners.push_back(path[i]);
    }
    // The loop stops before the last point, so the portal's own cell is added here.
    corners.push_back(path.back());
    HeroMotor* motor = hero().motor();
    ASSERT_NE(motor, nullptr);
    size_t next = 0;
    int taps = 0;
    for (int i = 0; i < 60 * 40 && changes.empty(); ++i) {
        // The next tap waits until the hero has stopped; tapping earlier would replace the current
        // goal and cut the corner. After the last tap the loop goes on until the map changes.
        if (!motor->walking() && next < corners.size()) {
            motor->walk_to(corners[next++]);
            ++taps;
        }
        frame();
    }
    EXPECT_GE(taps, 1);
    expect_arrived_in_meadow();
}

}  // namespace
}  // namespace lomavia
