// The drawn signatures of equipment: the palm's landing, the ghost fire's
// body, their end, and nothing without an effects layer.
#include "game/combat/item_sig_fx.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "tests/engine/render/render_fixture.hpp"
#include "tests/game/combat/combat_map.hpp"

namespace lomavia {
namespace {

using engine::Color;

class ItemSigFXDrawing : public engine::test::RenderFixture {
  protected:
    ItemSigFX* place(const char* kind, Color c, float size, double time) {
        auto fx = std::make_unique<ItemSigFX>();
        fx->kind = kind;
        fx->color = c;
        fx->size = size;
        fx->duration = time;
        fx->position = {32.0f, 40.0f};
        return tree.root()->add_child(std::move(fx));
    }
    engine::Image draw_at(double clock) {
        tree.process_frame(clock);
        engine::CanvasRenderer(*renderer_).draw_tree(tree.root());
        return finish();
    }
    engine::SceneTree tree;
};

// Size 20: the shock ring starts at 12 px, squashed on the ground.
TEST_F(ItemSigFXDrawing, PalmShakesTheGroundOnlyOnceItLands) {
    struct Case {
        double clock;
        bool landed;
    } cases[] = {{0.30, false}, {0.39, true}};
    const Color gold(1.0f, 0.76f, 0.1f);
    for (const Case& c : cases) {
        ItemSigFX* palm = place("palm", gold, 20.0f, 1.1);
        if (&c != cases) {
            renderer_->begin_frame(target_.get(), kWidth, kHeight);
            renderer_->clear(Color::black());
        }
        engine::Image out = draw_at(c.clock);
        keep(out, "item_sig_palm_" + std::to_string(c.landed));
        EXPECT_EQ(engine::test::pixel_near(out, 32 + 12, 40, gold, 40), c.landed) << c.clock;
        tree.root()->remove_child(palm);
    }
}

// The ground ring kept its full width all round; squashed onto the ground
// with it, its line is thin at the top and bottom and wide at the sides.
TEST_F(ItemSigFXDrawing, TheGroundRingsLineIsSquashedWithIt) {
    const Color orange(1.0f, 0.5f, 0.2f);
    place("wave", orange, 200.0f, 1.0);  // at 0.1 s one ring of radius 28, width 4
    engine::Image out = draw_at(0.1);
    keep(out, "item_sig_wave_ring");
    auto lit = [&](int x, int y) { return out.get_pixel(x, y).r > 0.25f; };
    int side = 0, top = 0;
    for (int x = 32 + 20; x < 32 + 36; ++x) side += lit(x, 40);
    for (int y = 40 - 20; y < 40 - 6; ++y) top += lit(32, y);
    EXPECT_GE(side, 4) << "w / 0.9 across the sides";
    EXPECT_LE(top, 3) << "w / 2 across the top";
    EXPECT_GE(top, 1);
}

TEST_F(ItemSigFXDrawing, GhostFireGlowsInItsColourWithAWhiteCore) {
    const Color violet(0.66f, 0.3f, 0.9f);
    place("ghost", violet, 30.0f, 0.6);
    engine::Image out = draw_at(0.0);
    EXPECT_TRUE(engine::test::pixel_near(out, 32, 30, Color::white(), 10)) << "core at (0, -10)";
    EXPECT_FALSE(engine::test::pixel_near(out, 32 + 12, 32, Color::black(), 20)) << "body of radius 9";
    EXPECT_TRUE(engine::test::pixel_near(out, 32 + 20, 32, Color::black(), 3)) << "glow ends at 15";
}

class ItemSigFXLife : public test::CombatMapFixture {};

TEST_F(ItemSigFXLife, EndsWithItsDurationAndNeedsALayer) {
    ItemSigFX* fx = ItemSigFX::spawn({10.0f, 10.0f}, "void", Color::white(), 60.0f, 0.5);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->z_index(), ItemSigFX::Z);
    engine::NodeRef<engine::Node> alive(fx);
    run(0.45);
    EXPECT_TRUE(alive.is_valid());
    run(0.1);
    EXPECT_FALSE(alive.is_valid());
    game->fx_layer = nullptr;
    EXPECT_EQ(ItemSigFX::spawn({0.0f, 0.0f}, "ghost", Color::white()), nullptr);
}

}  // namespace
}  // namespace lomavia
