// Pickups and the enemy health bar drawn under Xvfb, checked by pixel probes.
#include <gtest/gtest.h>

#include "engine/core/scene_tree.hpp"
#include "engine/core/scripted_rng.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/pickup.hpp"
#include "game/combat/hit_result.hpp"
#include "game/data/item_db.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace lomavia {
namespace {

class LootDrawing : public engine::test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // Random draws made while a test runs come from this scripted source, so the picture can
        // be repeated. TearDown has to unset it because rng dies with the fixture and the global
        // pointer would dangle.
        engine::set_global_rng(&rng);
    }
    void TearDown() override { engine::set_global_rng(nullptr); }

    engine::Image draw() {
        // One step of 1/60 s comes before drawing; the expected beam pulse depends on exactly this
        // much elapsed time.
        tree.process_frame(1.0 / 60.0);
        engine::CanvasRenderer(*renderer_).draw_tree(tree.root());
        return finish();
    }
    engine::ScriptedRng rng{3};
    engine::SceneTree tree;
};

TEST_F(LootDrawing, RareItemStandsInABeamOfItsRarityColour) {
    auto p = std::make_unique<Pickup>();
    p->kind = "item";
    p->payload.item = ItemDB::generate(10, ItemSlot::ring, "warrior", 5);
    p->position = {32, 60};
    p->scale = {2, 2};
    Pickup* placed = tree.root()->add_child(std::move(p));
    engine::Image out = draw();
    keep(out, "pickup_item_beam");
    const Rgba c = ItemDB::rarity_color(*placed->payload.item);
    // The sine is about 0.067, so a is about 0.22 + 0.12 × 0.533 = 0.284. Over black, the blended
    // colour is the rarity colour times a.
    const float a = 0.22f + 0.12f * (0.5f + 0.5f * std::sin(4.0f / 60.0f));
    // Above the icon: the 4 px beam (x -2..2 local) beside its 1 px core.
    EXPECT_TRUE(engine::test::pixel_near(out, 32 - 3, 12, engine::Color(c.r * a, c.g * a, c.b * a), 8));
    EXPECT_TRUE(engine::test::pixel_near(out, 32 - 8, 12, engine::Color::black(), 4));
}

TEST_F(LootDrawing, HurtEnemyShowsItsRedBarFilledByHealth) {
    rng.push_f(0.9);  // no elite
    auto e = Enemy::create("wolf", {32, 56});
    e->scale = {2, 2};
    Enemy* wolf = tree.root()->add_child(std::move(e));
    // Half of its health is taken, so the bar must be red left of the centre and not red right of
    // it.
    wolf->take_hit(HitResult{.damage = static_cast<int>(wolf->max_hp / 2)}, {}, {}, Element::none);
    engine::Image out = draw();
    keep(out, "enemy_bar");
    const float o = static_cast<float>(wolf->data.bar_offset);
    // The bar's local y is scaled by 2 from the feet at 56; an offset of 10 would give row 56 - 24
    // = 32.
    const int row = static_cast<int>(56.0f + 2.0f * (-o - 2.0f));
    EXPECT_TRUE(engine::test::pixel_near(out, 32 - 8, row, engine::Color(0.9f, 0.2f, 0.2f), 8));
    EXPECT_FALSE(engine::test::pixel_near(out, 32 + 8, row, engine::Color(0.9f, 0.2f, 0.2f), 40));
}

}  // namespace
}  // namespace lomavia
