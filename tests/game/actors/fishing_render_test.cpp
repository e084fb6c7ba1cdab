// The fishing bobber drawn under Xvfb, checked by pixel probes: its red top
// over the dark float while waiting, sunk during the bite, and the ripple ring.
#include <gtest/gtest.h>

#include "engine/core/scene_tree.hpp"
#include "engine/core/scripted_rng.hpp"
#include "engine/render/camera_2d.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "game/actors/fishing.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/player.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;

constexpr Color RED_TOP{0.9f, 0.2f, 0.2f};

class FishingDrawing : public engine::test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        auto h = std::make_unique<Player>();
        h->position = {32, 62};
        hero = tree.root()->add_child(std::move(h));
        hero->motor()->camera()->enabled = false;  // the picture in world pixels
        dice.push_range(2.0);
        auto cast = std::make_unique<Fishing>();
        cast->player = engine::NodeRef<Player>(hero);
        cast->water = {32, 24};
        cast->rng = &dice;
        cast->scale = {2, 2};
        line = hero->add_child(std::move(cast));
    }

    engine::Image draw() {
        engine::CanvasRenderer(*renderer_).draw_tree(tree.root());
        return finish();
    }

    engine::ScriptedRng dice{5};
    engine::SceneTree tree;
    Player* hero = nullptr;
    Fishing* line = nullptr;
};

TEST_F(FishingDrawing, WaitingBobberFloatsInsideItsRipple) {
    tree.process_frame(1.0 / 60.0);
    engine::Image out = draw();
    keep(out, "fishing_wait");
    EXPECT_TRUE(engine::test::pixel_near(out, 32, 22, RED_TOP, 12));
    EXPECT_TRUE(engine::test::pixel_near(out, 32, 27, Color(0.12f, 0.1f, 0.12f), 12));
    // The ring has just started at 4 px (8 on screen) in faint white.
    EXPECT_TRUE(engine::test::pixel_near(out, 40, 24, Color(0.35f, 0.35f, 0.35f), 40));
    EXPECT_TRUE(engine::test::pixel_near(out, 46, 24, Color::black(), 4));
}

TEST_F(FishingDrawing, BitingBobberSinksTwoPixels) {
    for (int i = 0; i < 125 && line->stage() == Fishing::Stage::wait; ++i) tree.process_frame(1.0 / 60.0);
    ASSERT_EQ(line->stage(), Fishing::Stage::bite);
    engine::Image out = draw();
    keep(out, "fishing_bite");
    EXPECT_TRUE(engine::test::pixel_near(out, 32, 26, RED_TOP, 12));
    EXPECT_FALSE(engine::test::pixel_near(out, 32, 21, RED_TOP, 60));
}

}  // namespace
}  // namespace lomavia
