/*
 * Spawns sheet, atlas and drawn effects on a bare CanvasItem layer and steps a SceneTree by hand
 * to see when each one appears, fades and is freed. The spawn calls find the layer through the
 * global game().fx_layer, so a test starts with no map and opts in with with_map(). Two kinds of
 * time run apart: run() steps frames for lifetimes, while the fake clock moves only through
 * advance() and drives the throttling of element hits. The atlas index is cached globally, so the
 * fixture resets it on both sides of a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/fake_clock.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_tree.hpp"
#include "game/combat/fx.hpp"
#include "game/combat/hit_burst.hpp"
#include "game/combat/pixel_vfx.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "tests/engine/core/temp_dir.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// Effects on a map's effects layer, or on no map at all. The generated
// pack in the build folder serves the sheets and the atlas index.
class EffectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::init(LOMAVIA_BUILD_DIR);
        engine::set_global_clock(&clock);
        PixelVFX::reset_cache();
        auto layer = std::make_unique<engine::CanvasItem>("Fx");
        layer->position = {100, 50};  // the layer's own offset must not shift world positions
        // The tree takes ownership here, so fx is only a borrowed pointer.
        fx = tree.root()->add_child(std::move(layer));
    }
    // game() and the global clock outlive the fixture, while the layer and the clock die with it,
    // so both pointers are cleared before the members are destroyed.
    void TearDown() override {
        game().fx_layer = nullptr;
        engine::set_global_clock(nullptr);
        PixelVFX::reset_cache();
    }
    void with_map() { game().fx_layer = fx; }
    void run(double seconds) {
        // Adding a half rounds to the nearest frame: 0.233 s gives 13.98 + 0.5, cut to 14 steps,
        // where plain truncation would give 13.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) tree.process_frame(1.0 / 60.0);
    }
    int on_layer() const { return fx->get_child_count(); }

    engine::FakeClock clock{1767225600.0};
    engine::SceneTree tree;
    engine::CanvasItem* fx = nullptr;
};

TEST_F(EffectsTest, NothingIsPlacedWhileNoMapExists) {
    EXPECT_EQ(SpriteFX::spawn({0, 0}, "cut"), nullptr);
    EXPECT_EQ(PixelVFX::spawn({0, 0}, "explosions/arcane-burst"), nullptr);
    HitBurst::spawn({0, 0}, {1, 0}, engine::Color::white());
    FX::Spawned ring = FX::spawn({0, 0}, "ring", 20.0f, engine::Color::white());
    EXPECT_EQ(ring.effect, nullptr);
    ASSERT_NE(ring.get(), nullptr);  // handed back, shown nowhere
    EXPECT_EQ(on_layer(), 0);
}

TEST_F(EffectsTest, SheetEffectPlaysOnceAtItsWorldPositionAndFreesItself) {
    with_map();
    EXPECT_EQ(SpriteFX::spawn({0, 0}, "no-such-sheet"), nullptr);
    SpriteFX* cut = SpriteFX::spawn({300, 200}, "cut", 1.5f);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->get_global_position(), Vector2(300, 200));
    EXPECT_EQ(cut->z_index(), SpriteFX::Z);
    const int frames = cut->sprite_frames->get_frame_count("default");
    EXPECT_GT(frames, 1);
    EXPECT_EQ(SpriteFX::frames("cut"), cut->sprite_frames);  // one shared set per sheet
    // The sheet plays at 22 frames a second, and 0.1 s is spare. A sheet of 11 frames would get
    // 0.6 s, which is 36 steps.
    run(static_cast<double>(frames) / 22.0 + 0.1);
    EXPECT_EQ(on_layer(), 0);
}

TEST_F(EffectsTest, AtlasEffectsFollowTheIndex) {
    with_map();
    EXPECT_EQ(PixelVFX::spawn({0, 0}, "explosions/not-in-the-index"), nullptr);
    PixelVFX* burst = PixelVFX::spawn({10, 20}, "explosions/arcane-burst", 0.5f);
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->looping());
    EXPECT_EQ(burst->z_index(), PixelVFX::Z);
    EXPECT_FALSE(burst->centered);
    // With centering off the offset places the top left corner, so -48 on both axes puts the point
    // 48 px into the picture on the position.
    EXPECT_EQ(burst->offset, Vector2(-48, -48));  // the pivot sits on the position
    EXPECT_GE(PixelVFX::impact_time("fire/meteor-strike"), 0.0);
    EXPECT_DOUBLE_EQ(PixelVFX::impact_time("explosions/not-in-the-index"), 0.0);
    run(2.0);
    EXPECT_EQ(on_layer(), 0);  // a one-shot effect ends at its last frame

    // A parent carries the effect with it, map or not.
    game().fx_layer = nullptr;
    auto owner = std::make_unique<engine::CanvasItem>("Hero");
    engine::CanvasItem* hero = tree.root()->add_child(std::move(owner));
    // The parent given last takes the place of the layer, which is null by now, and the 5 before
    // it overrides the default z.
    PixelVFX* bubble = PixelVFX::spawn({0, -8}, "holy/shield-bubble", 1.0f, engine::Color::white(), false,
                                       0.0f, 1.2, 1.0f, 5, hero);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->get_parent(), hero);
    EXPECT_EQ(bubble->z_index(), 5);
}

TEST_F(EffectsTest, LoopingAtlasEffectPlaysItsLifeThenFadesInAQuarterSecond) {
    with_map();
    const char* looping = nullptr;
    // Which ids loop is decided by the pack's index, so the test takes the first looping one it
    // finds. Each probe is queued for freeing in either branch.
    for (const char* id : {"holy/shield-bubble", "status/power-up-aura", "arcane/magic-circle"}) {
        if (PixelVFX* probe = PixelVFX::spawn({0, 0}, id); probe && probe->looping()) {
            looping = id;
            probe->queue_free();
            break;
        } else if (probe) {
            probe->queue_free();
        }
    }
    run(0.1);
    ASSERT_NE(looping, nullptr) << "the pack has no looping effect";
    PixelVFX* aura = PixelVFX::spawn({0, 0}, looping, 1.0f, engine::Color::white(), false, 0.0f, 5.0);
    // The reference turns invalid once the node is freed, while the raw pointer would dangle. That
    // is why validity is asserted before each read of aura.
    engine::NodeRef<engine::Node> ref = aura;
    run(4.9);
    ASSERT_TRUE(ref.is_valid());
    EXPECT_FLOAT_EQ(aura->modulate.a, 1.0f);
    // 14 more frames bring the age to 308 frames, or 5.133 s. That is 0.133 s into the 0.25 s
    // fade, so alpha is about 0.47.
    run(0.233);  // half-way through the fade
    ASSERT_TRUE(ref.is_valid());
    EXPECT_NEAR(aura->modulate.a, 0.5f, 0.1f);
    // 12 more frames reach 5.33 s, past the end of life and fade at 5.25 s.
    run(0.2);
    EXPECT_FALSE(ref.is_valid());
}

TEST_F(EffectsTest, ElementHitsAreThrottledExceptCriticals) {
    with_map();
    PixelVFX::element_hit({0, 0}, "fire", false);
    // No frame is run in this test, so nothing expires and the count on the layer only adds up.
    EXPECT_EQ(on_layer(), 1);
    clock.advance(0.02);
    PixelVFX::element_hit({0, 0}, "fire", false);  // 20 ms later: dropped
    EXPECT_EQ(on_layer(), 1);
    PixelVFX::element_hit({0, 0}, "ice", true);  // a critical always shows, with its burst
    EXPECT_EQ(on_layer(), 3);
    clock.advance(0.05);
    PixelVFX::element_hit({0, 0}, "none", false);  // nothing to show, but it takes the slot
    EXPECT_EQ(on_layer(), 3);
    clock.advance(0.02);
    // This comes 0.09 s after the first fire hit and 0.07 s after the critical, but only 0.02 s
    // after the "none" hit. The drop shows that the empty hit restarted the wait.
    PixelVFX::element_hit({0, 0}, "fire", false);
    EXPECT_EQ(on_layer(), 3);
}

TEST_F(EffectsTest, DamagedIndexGivesNoEffectsUntilRepaired) {
    with_map();
    engine::test::TempDir pack{"pvfx"};
    const std::filesystem::path root = pack.path();
    const std::filesystem::path dir = root / std::string(PixelVFX::DIR);
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the broken text is on disk
    // before the index is read.
    std::ofstream(dir / "index.json") << "{ not json";
    engine::Resources::shutdown();
    engine::Resources::init(root.string());
    // Without this reset an index already held in memory would hide the damaged one.
    PixelVFX::reset_cache();
    EXPECT_EQ(PixelVFX::spawn({0, 0}, "explosions/arcane-burst"), nullptr);
    EXPECT_DOUBLE_EQ(PixelVFX::impact_time("explosions/arcane-burst"), 0.0);
    // No cache reset follows this switch back. The last spawn succeeds only because a failed read
    // is not remembered as the final answer.
    engine::Resources::shutdown();
    engine::Resources::init(LOMAVIA_BUILD_DIR);
    EXPECT_NE(PixelVFX::spawn({0, 0}, "explosions/arcane-burst"), nullptr);  // tried again on the next use
}

TEST_F(EffectsTest, DrawnEffectsEndAfterTheirDuration) {
    with_map();
    FX::Spawned tele = FX::spawn({40, 40}, "telegraph", 30.0f, engine::Color(1, 0.2f, 0.2f), 0.5);
    FX::Spawned odd = FX::spawn({40, 40}, "unknown-kind", 30.0f, engine::Color::white(), 0.2);
    ASSERT_NE(tele.effect, nullptr);
    EXPECT_EQ(tele.effect->get_global_position(), Vector2(40, 40));
    engine::NodeRef<engine::Node> t = tele.effect;
    engine::NodeRef<engine::Node> o = odd.effect;
    // 15 frames are half of the telegraph's 0.5 s and already past the 0.2 s of the unknown kind,
    // which is placed and timed like a known one.
    run(0.25);
    EXPECT_NEAR(tele.effect->progress(), 0.5f, 0.05f);
    EXPECT_FALSE(o.is_valid());
    run(0.3);
    EXPECT_FALSE(t.is_valid());
}

TEST_F(EffectsTest, HitBurstSpraysUpForAZeroDirectionAndFreesItself) {
    with_map();
    HitBurst::spawn({0, 0}, {0, 0}, engine::Color(1, 0, 0), true);
    ASSERT_EQ(on_layer(), 1);
    // spawn returns nothing, so the burst is fetched from the layer. The cast is unchecked and
    // relies on the count of one asserted just before.
    auto* burst = static_cast<HitBurst*>(fx->get_child(0));
    EXPECT_EQ(burst->direction, Vector2(0, -1));
    EXPECT_EQ(burst->amount(), 12);
    // The burst starts 6 px above the point it was given.
    EXPECT_EQ(burst->get_global_position(), Vector2(0, -6));
    run(0.6);
    EXPECT_EQ(on_layer(), 0);
}

}  // namespace
}  // namespace lomavia
