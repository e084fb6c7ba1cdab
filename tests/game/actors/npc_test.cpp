// Townsfolk in a headless tree with a real hero and HUD: the row read on
// entering, the head marker by quest state and role, barks by timer, range
// and hour, and strolling round home with a stop to face the hero.
#include "game/actors/npc.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/scripted_rng.hpp"
#include "engine/physics/physics_space.hpp"
#include "engine/physics/static_body.hpp"
#include "engine/render/canvas.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/npc_marker.hpp"
#include "game/data/quest_db.hpp"
#include "game/systems/quest_log.hpp"
#include "game/ui/hud.hpp"
#include "tests/game/core/game_fixture.hpp"
#include "tests/support/vertex_sink.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// Matches on content, so a test can tell which pool a line came from even when the draw that picks
// the line is left unscripted.
bool in_pool(std::string_view pool, const std::string& line) {
    for (std::string_view l : NpcDB::barks(pool))
        if (l == line) return true;
    return false;
}

// Gives the lowest chain index whose step this NPC hands out, or -1 when it hands out none. A
// caller must rule out -1 before using the result as a step index.
int first_step_given_by(std::string_view npc) {
    for (int i = 0; i < QuestDB::STEPS; ++i)
        if (QuestDB::giver(QuestDB::CHAIN[static_cast<size_t>(i)]) == npc) return i;
    return -1;
}

class NpcTest : public test::GameFixture {
  protected:
    // Draws are scripted in separate queues by kind (push_range, push_i, push_f) and come out in
    // the order pushed; once a queue is empty the draws are unscripted. A test must therefore
    // queue values in the order the NPCs will ask for them.
    engine::ScriptedRng rng{11};
    // Kept out of the tree: the NPCs only ask where it is, and a hero that
    // runs its own frames would take draws meant for them.
    std::unique_ptr<test::FakePlayer> hero_owner = std::make_unique<test::FakePlayer>();
    // Borrowed from hero_owner, so it is valid only until TearDown resets the owner.
    test::FakePlayer* hero = hero_owner.get();
    Hud* hud = nullptr;
    engine::CanvasItem* actors = nullptr;
    // Lines from NPCs made through spawn(), in the order spoken. It is shared by all of them, so a
    // count covers the whole test.
    std::vector<std::string> said;

    void SetUp() override {
        test::GameFixture::SetUp();
        start(true);
        engine::set_global_rng(&rng);
        game->player = hero;
        hero->position = {1000.0f, 1000.0f};  // out of every range unless a test brings it near
        hud = tree->root()->add_child(std::make_unique<Hud>());
        actors = tree->root()->add_child(std::make_unique<engine::CanvasItem>("Actors"));
        // Noon, an hour at which a bark makes no night draw, so tests that never set the hour
        // don't spend a scripted value on it.
        game->day_time = 12.0 / 24.0;
    }

    void TearDown() override {
        // The global pointer refers to a member of this fixture, so it is cleared before the
        // fixture goes away.
        engine::set_global_rng(nullptr);
        hero_owner.reset();
        test::GameFixture::TearDown();
    }

    // An NPC in the map with its first bark after `first_bark` s and its
    // first stroll pause of `first_wait` s.
    Npc* spawn(const std::string& id, Vector2 at, double first_bark = 100.0, double first_wait = 1.0,
               engine::Node* parent = nullptr) {
        // Both values must be queued before add_child, because the NPC draws them while entering
        // the tree. The order counts too: bark delay first, stroll pause second.
        rng.push_range(first_bark).push_range(first_wait);
        Npc* npc = (parent ? parent : actors)->add_child(Npc::create(id, at));
        npc->barked.connect([this](const std::string& line) { said.push_back(line); });
        return npc;
    }

    // Frames are 1/60 s long: 1.05 s is 63 frames. Rounding keeps a product that lands a hair
    // under a whole number from losing a frame.
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }
};

// ---- set-up ------------------------------------------------------------------

TEST_F(NpcTest, ReadsItsRowOnEnteringAndAnUnknownIdIsTheVillager) {
    // The last case has an id with no row: npc_id keeps the name it was given, while the data
    // comes from the villager_a row.
    struct Case {
        const char* id;
        const char* row;
    } cases[] = {{"smith", "smith"}, {"villager_b", "villager_b"}, {"nobody_here", "villager_a"}};
    for (const Case& c : cases) {
        // Made without spawn() so that npc_id can be read before the NPC enters the tree;
        // ownership then moves to the actors node.
        auto made = Npc::create(c.id, {40.0f, 56.0f});
        EXPECT_EQ(made->npc_id, c.id);
        Npc* npc = actors->add_child(std::move(made));
        // Expected values are read from the table, so editing a row's name or colours does not
        // break the test.
        const NpcRecord& row = NpcDB::get_data(c.row);
        EXPECT_EQ(npc->data.id, row.id) << c.id;
        EXPECT_EQ(npc->plate_text(), row.name);
        EXPECT_EQ(npc->home(), Vector2(40.0f, 56.0f));
        EXPECT_TRUE(npc->is_in_group("npcs"));
        EXPECT_TRUE(npc->is_in_group("nameplate"));
        // The NPC sits on no collision layer itself, yet its mask still looks for bodies on the
        // lowest layer bit, which is how a wall can stop it.
        EXPECT_EQ(npc->collision_layer(), 0u);
        EXPECT_EQ(npc->collision_mask(), 1u);
        ASSERT_NE(npc->figure(), nullptr);
        EXPECT_EQ(npc->figure()->body_color, engine::Color(row.body.r, row.body.g, row.body.b, row.body.a));
        EXPECT_EQ(npc->figure()->hair_color, engine::Color(row.hair.r, row.hair.g, row.hair.b, row.hair.a));
        EXPECT_EQ(npc->figure()->hat, row.hat);
    }
    // The first bark comes 4 to 16 s after entering, the first stroll after 1 to 3 s.
    engine::set_global_rng(nullptr);
    // Forty NPCs sample the unscripted ranges. The timers are read straight after entering, before
    // a frame takes anything off them, so the lower bounds hold exactly.
    for (int i = 0; i < 40; ++i) {
        Npc* npc = actors->add_child(Npc::create("villager_a", {}));
        EXPECT_GE(npc->bark_left(), 4.0);
        EXPECT_LT(npc->bark_left(), 16.0);
        EXPECT_GE(npc->wait_left(), 1.0);
        EXPECT_LT(npc->wait_left(), 3.0);
    }
}

// ---- marker ------------------------------------------------------------------

TEST_F(NpcTest, MarkerFollowsTheQuestStepOfItsGiverAndTheShops) {
    const int scout_step = first_step_given_by("desert_scout");
    // Refuses both -1 (the scout gives no step) and 0, which would contradict the row below that
    // expects the scout to have no marker at step 0.
    ASSERT_GT(scout_step, 0);
    ASSERT_EQ(QuestDB::giver(QuestDB::CHAIN[0]), "elder");
    // Index and state are written straight into the hero's quest log. A quest marker needs both
    // the right giver and the right state: "!" for available, "?" for ready, nothing while active.
    // Index STEPS is one past the last step, so it has no giver. Shops show "$" whatever the quest
    // state.
    struct Case {
        const char* npc;
        int index;
        QuestState state;
        const char* marker;
    } cases[] = {
        {"elder", 0, QuestState::available, "!"},
        {"elder", 0, QuestState::active, ""},
        {"elder", 0, QuestState::ready, "?"},
        {"desert_scout", 0, QuestState::available, ""},  // the step is the elder's
        {"desert_scout", scout_step, QuestState::available, "!"},
        {"desert_scout", scout_step, QuestState::ready, "?"},
        {"elder", scout_step, QuestState::ready, ""},
        {"elder", QuestDB::STEPS, QuestState::finished, ""},
        {"merchant", 0, QuestState::available, "$"},
        {"camp_merchant", 0, QuestState::available, "$"},
        {"smith", QuestDB::STEPS, QuestState::finished, "$"},
        {"teleporter", 0, QuestState::available, ""},
        {"villager_a", 0, QuestState::ready, ""},
    };
    for (const Case& c : cases) {
        Npc* npc = spawn(c.npc, {});
        hero->quests->index = c.index;
        hero->quests->state = c.state;
        EXPECT_EQ(npc->marker(), c.marker) << c.npc << " at step " << c.index;
        // marker() answers at once from the quest log, but the node over the head takes its glyph
        // during a frame, so one must run before it is read.
        frames(1);
        EXPECT_EQ(npc->marker_node()->glyph, c.marker) << c.npc;
    }

    // Without a hero no quest marker; the shops keep theirs.
    Npc* elder = spawn("elder", {});
    Npc* seller = spawn("merchant", {});
    // Step 0 available would put "!" over the elder, so the empty marker below can only come from
    // the missing hero.
    hero->quests->index = 0;
    hero->quests->state = QuestState::available;
    game->player = nullptr;
    EXPECT_EQ(elder->marker(), "");
    EXPECT_EQ(seller->marker(), "$");
}

// Every triangle drawn, as rectangles (two triangles each) with their colours.
class RectSink : public test::VertexSink {
  public:
    struct Square {
        engine::Rect2 rect;
        engine::Color color;
    };
    std::vector<Square> squares() const {
        std::vector<Square> out;
        // Six vertices make one rectangle; an incomplete group at the end is dropped.
        for (size_t i = 0; i + 6 <= vertices.size(); i += 6) {
            // The rectangle is the bounding box of its six vertices, so their winding and order
            // don't matter. The colour is taken from the first vertex alone.
            Vector2 lo = vertices[i].position, hi = lo;
            for (size_t k = i; k < i + 6; ++k) {
                lo = {std::min(lo.x, vertices[k].position.x), std::min(lo.y, vertices[k].position.y)};
                hi = {std::max(hi.x, vertices[k].position.x), std::max(hi.y, vertices[k].position.y)};
            }
            out.push_back({{lo, hi - lo}, vertices[i].color});
        }
        return out;
    }
};

TEST_F(NpcTest, MarkerGlyphIsLitCellsOverDarkBackingThatBobs) {
    // Cells are (column, row) on a grid 3 wide and 6 high, listed in the order they are painted,
    // because the squares are compared by index.
    struct Case {
        const char* glyph;
        std::vector<std::pair<int, int>> cells;
        engine::Color color;
    } cases[] = {
        {"!", {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 5}}, NpcMarker::QUEST_COLOR},
        {"?", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {1, 5}}, NpcMarker::QUEST_COLOR},
        {"$",
         {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {2, 4}, {0, 5}, {1, 5}, {2, 5}},
         NpcMarker::SHOP_COLOR},
    };
    // At time 0 the bob is zero, so this is the rest height.
    const float top = NpcMarker::top_at(0.0);
    EXPECT_FLOAT_EQ(top, -38.0f);
    for (const Case& c : cases) {
        RectSink sink;
        engine::Canvas canvas(sink);
        NpcMarker::paint(canvas, c.glyph, top);
        const auto squares = sink.squares();
        const size_t n = c.cells.size();
        // All n backings come first, then all n lit cells. A backing is 4 px wide on a 2 px grid
        // and overlaps its neighbours, so painting in pairs would let a later backing cover a cell
        // already lit.
        ASSERT_EQ(squares.size(), 2 * n) << c.glyph;
        for (size_t i = 0; i < n; ++i) {
            // The three columns span x from -3 to 3, centred on the NPC. For the first cell of
            // "!", (1, 0), this gives (-1, -38), with its backing at (-2, -39).
            const Vector2 at{-3.0f + 2.0f * static_cast<float>(c.cells[i].first),
                             top + 2.0f * static_cast<float>(c.cells[i].second)};
            EXPECT_EQ(squares[i].rect.position, at - Vector2(1.0f, 1.0f)) << c.glyph << " backing " << i;
            EXPECT_EQ(squares[i].rect.size, Vector2(4.0f, 4.0f));
            EXPECT_EQ(squares[i].color, NpcMarker::BACKING);
            EXPECT_EQ(squares[n + i].rect.position, at) << c.glyph << " cell " << i;
            EXPECT_EQ(squares[n + i].rect.size, Vector2(2.0f, 2.0f));
            EXPECT_EQ(squares[n + i].color, c.color);
        }
    }
    // An empty glyph must leave no vertices at all, not even a backing.
    RectSink none;
    engine::Canvas canvas(none);
    NpcMarker::paint(canvas, "", top);
    EXPECT_TRUE(none.vertices.empty());
    // The top bobs 1.5 px either way at 4 radians a second.
    EXPECT_NEAR(NpcMarker::top_at(std::numbers::pi / 8.0), -36.5, 1e-5);
    // 4 × 3π/8 = 3π/2, where the sine is -1: -38 - 1.5 = -39.5. The check before it is the
    // opposite peak, at π/2.
    EXPECT_NEAR(NpcMarker::top_at(3.0 * std::numbers::pi / 8.0), -39.5, 1e-5);
}

// ---- barks -------------------------------------------------------------------

TEST_F(NpcTest, BarksFirstAfterItsDrawnDelayThenEveryDrawnInterval) {
    hero->position = {30.0f, 0.0f};
    rng.push_i(2).push_i(0);  // the lines: the pool's third, then its first
    Npc* elder = spawn("elder", {}, 5.0);
    // Queued after spawn(), whose two ranges are already used up on entering. The elder does not
    // stroll, so no stroll draw takes this value before the bark does.
    rng.push_range(20.0);  // the pause after the first bark
    seconds(4.9);
    EXPECT_TRUE(said.empty());
    seconds(0.2);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], NpcDB::barks("quest")[2]);
    // The bark falls at 5.0 s and the clock stands at 5.1 s, so 0.1 s of the new pause is gone.
    EXPECT_NEAR(elder->bark_left(), 20.0 - 0.1, 0.02);
    // Brings the clock to 24.9 s, just short of the second bark at 5 + 20 = 25 s.
    seconds(19.8);
    EXPECT_EQ(said.size(), 1u);
    seconds(0.2);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[1], NpcDB::barks("quest")[0]);
    EXPECT_GE(elder->bark_left(), 14.0);  // unscripted pauses stay within 14 to 28 s
    EXPECT_LT(elder->bark_left(), 28.0);
}

// Night runs from 20:00, included, to 5:00, excluded. Only then is a chance drawn, and a draw
// below 0.5 picks the night pool; 0.5 itself stays with the role's pool.
TEST_F(NpcTest, BarkPoolByHourRoleAndNightDraw) {
    struct Case {
        const char* npc;
        double hour;
        double draw;
        const char* pool;
        bool draws;  // whether the night chance is drawn at all
    } cases[] = {
        {"merchant", 12.0, 0.1, "shop_potion", false},
        {"merchant", 3.0, 0.49, "night", true},
        {"merchant", 3.0, 0.5, "shop_potion", true},
        {"merchant", 4.99, 0.2, "night", true},
        {"merchant", 5.0, 0.2, "shop_potion", false},
        {"merchant", 19.99, 0.2, "shop_potion", false},
        {"merchant", 20.0, 0.2, "night", true},
        {"villager_a", 12.0, 0.1, "talk", false},  // the talk role's own pool
        {"teleporter", 23.0, 0.7, "travel", true},
    };
    // One pixel inside the 220 px hearing range; the next test checks 221 px as silent.
    hero->position = {0.0f, 219.0f};
    for (const Case& c : cases) {
        Npc* npc = spawn(c.npc, {});
        // day_time is a fraction of the day: 3:00 is 0.125.
        game->day_time = c.hour / 24.0;
        rng.push_f(c.draw);
        const std::string line = npc->bark();
        EXPECT_TRUE(in_pool(c.pool, line)) << c.npc << " at " << c.hour << ": " << line;
        // The ranges queued by spawn() went on entering, so the night draw is the only value that
        // can still be pending: 1 left by day, 0 by night.
        EXPECT_EQ(rng.pending(), c.draws ? 0u : 1u) << c.npc << " at " << c.hour;
        // Drops an unused draw before the next case. Assigning in place keeps the address that the
        // global pointer holds.
        rng = engine::ScriptedRng{11};
        npc->queue_free();
    }
}

TEST_F(NpcTest, SaysNothingWithoutANearHeroOrAHud) {
    Npc* npc = spawn("merchant", {});
    hero->position = {0.0f, 221.0f};
    EXPECT_EQ(npc->bark(), "");
    hero->position = {0.0f, 219.0f};
    EXPECT_NE(npc->bark(), "");
    game->hud = nullptr;
    EXPECT_EQ(npc->bark(), "");
    game->hud = hud;
    game->player = nullptr;
    EXPECT_EQ(npc->bark(), "");
    // Only the one call that returned a line also emitted the signal; the silent calls emitted
    // nothing.
    EXPECT_EQ(said.size(), 1u);

    // A timer that runs out while the hero is away says nothing and starts again.
    game->player = hero;
    hero->position = {0.0f, 500.0f};
    Npc* far = spawn("merchant", {}, 1.0);
    rng.push_range(15.0);
    seconds(1.1);
    EXPECT_EQ(said.size(), 1u);
    // The timer ran out at 1.0 s and took the scripted 15 s, although nothing was said; 0.1 s of
    // it has passed.
    EXPECT_NEAR(far->bark_left(), 15.0 - 0.1, 0.02);
}

// ---- strolling and facing ----------------------------------------------------

TEST_F(NpcTest, StrollsToDrawnPointsAroundHomeAndPausesThere) {
    const Vector2 home{100.0f, 100.0f};
    // The 100 s bark delay outlasts this test, which runs about 93 s, so no bark timer takes a
    // range meant for the stroll.
    Npc* walker = spawn("villager_a", home, 100.0, 1.0);
    Npc* elder = spawn("elder", home + Vector2(200.0f, 0.0f), 100.0, 1.0);
    rng.push_range(0.5).push_range(-1.0).push_range(3.0);  // the first point and the pause there
    seconds(1.05);
    // The first two ranges are fractions of the 36 px reach on each axis: 0.5 × 36 = 18 and -1 ×
    // 36 = -36. The third, the pause, is drawn along with the point, before the walk is over.
    const Vector2 goal = home + Vector2(18.0f, -36.0f);
    EXPECT_EQ(walker->wander_point(), goal);
    EXPECT_NEAR(walker->wait_left(), 3.0, 0.05);
    seconds(0.25);
    const Vector2 before = walker->position;
    seconds(0.5);
    EXPECT_TRUE(walker->figure()->moving);
    EXPECT_NEAR(walker->position.distance_to(before), 22.0 * 0.5, 0.01);  // 22 px/s
    // The goal lies √(18² + 36²) ≈ 40.25 px away, so the facing is about (0.447, -0.894).
    EXPECT_NEAR(walker->figure()->facing.x, (goal - home).normalized().x, 1e-4);
    EXPECT_NEAR(walker->figure()->facing.y, (goal - home).normalized().y, 1e-4);
    seconds(1.25);  // 40 px at 22 px/s: there about 1.83 s after setting off
    // Within 2 px counts as arrived, so the NPC need not land on the point exactly.
    EXPECT_LE(walker->position.distance_to(goal), 2.0f);
    EXPECT_FALSE(walker->figure()->moving);

    // Over a long stroll with unscripted draws it never leaves its square.
    for (int i = 0; i < 60 * 90; ++i) {
        frames(1);
        // The limit holds per axis, so a corner of the square may be about 51 px from home. The
        // 0.01 is room for float rounding.
        ASSERT_LE(std::abs(walker->position.x - home.x), 36.0f + 0.01f);
        ASSERT_LE(std::abs(walker->position.y - home.y), 36.0f + 0.01f);
    }
    EXPECT_EQ(elder->position, home + Vector2(200.0f, 0.0f));  // no wander in its row: it stands
    EXPECT_FALSE(elder->figure()->moving);
}

TEST_F(NpcTest, StopsToFaceTheHeroWithin40PxAndStrollsOnWhenItLeaves) {
    const Vector2 home{0.0f, 0.0f};
    Npc* walker = spawn("villager_b", home, 100.0, 0.5);
    rng.push_range(1.0).push_range(0.0).push_range(3.0);  // heading east, 36 px
    // Half a second of pause and half a second of walking: about 11 of the 36 px are behind it, so
    // the stop comes in mid-stroll.
    seconds(1.0);
    ASSERT_TRUE(walker->figure()->moving);
    const Vector2 stop = walker->position;
    hero->position = stop + Vector2(-20.0f, 30.0f);  // 36 px behind it
    seconds(1.0);
    // Exact equality: it halts in the very frame that finds the hero near, without sliding on.
    EXPECT_EQ(walker->position, stop);
    EXPECT_FALSE(walker->figure()->moving);
    EXPECT_NEAR(walker->figure()->facing.x, -20.0f / 36.0555f, 1e-3);
    EXPECT_NEAR(walker->figure()->facing.y, 30.0f / 36.0555f, 1e-3);

    hero->position = stop + Vector2(-30.0f, 30.0f);  // 42 px: out of range
    seconds(0.5);
    // At 22 px/s half a second covers 11 px. The walk to the old point resumes at once; had it
    // started over with a pause, it would not have moved.
    EXPECT_GT(walker->position.x, stop.x + 10.0f);
    EXPECT_TRUE(walker->figure()->moving);
    EXPECT_GT(walker->figure()->facing.x, 0.99f);
}

TEST_F(NpcTest, AStrollIntoAWallEndsThereInsteadOfPushingOn) {
    // NPC and wall both hang under one physics space, which is what lets the wall block the walk;
    // the other strolls run without a space.
    auto* space = tree->root()->add_child(std::make_unique<engine::PhysicsSpace>());
    auto* wall = space->add_child(std::make_unique<engine::StaticBody>("Wall"));
    wall->add_rects({engine::Rect2(12.0f, -100.0f, 10.0f, 200.0f)});
    auto* map_actors = space->add_child(std::make_unique<engine::CanvasItem>("Actors"));
    Npc* walker = spawn("villager_a", {}, 100.0, 0.5, map_actors);
    rng.push_range(1.0).push_range(0.0).push_range(2.0);  // 36 px east, through the wall
    // It waits 0.5 s and meets the wall before 1.1 s, so the scripted 2 s pause is still running
    // when the checks are made.
    seconds(2.0);
    EXPECT_LT(walker->position.x, 12.0f);
    EXPECT_FALSE(walker->figure()->moving);
    // The drawn point, (36, 0), is more than 24 px from any spot left of the wall, so this holds
    // only if the stroll's goal was pulled back to where the NPC stopped.
    EXPECT_LE(walker->position.distance_to(walker->wander_point()), 2.0f);
}

}  // namespace
}  // namespace lomavia
