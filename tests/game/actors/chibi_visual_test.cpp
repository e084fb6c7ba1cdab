/*
 * Checks how a figure picks its animation, scale, tint and offset from its state, then what it
 * draws. The sheet tests use sets without textures: they change fields on a figure in a tree, step
 * whole frames and read the sprite back, with no renderer needed. The dragon test does the same
 * with the points of its spine. The drawn tests render one figure, or a whole lineup, and probe
 * pixels at places worked out from the figure's position and scale.
 */
#include "game/actors/chibi_visual.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "game/actors/dragon_visual.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// A set with the given animations, each one 16 x 16 frame of no texture.
engine::SpriteFramesPtr make_set(std::initializer_list<const char*> names,
                                 std::initializer_list<const char*> tags = {}) {
    auto set = std::make_shared<engine::SpriteFrames>();
    for (const char* name : names) {
        set->add_animation(name, 8.0f, true);
        // There is no texture to load, since these tests read names, scales and offsets; the
        // rectangle alone gives the frame its size.
        set->add_frame(name, nullptr, engine::Rect2(0, 0, 16, 16));
    }
    // Tags are optional: a set without them has its marks worked out from its animations, as
    // BareSetsGetTheirMarksFromTheirAnimations checks.
    for (const char* tag : tags) set->tags.insert(tag);
    return set;
}

// Three states times four directions, with the tag that marks a character sheet.
engine::SpriteFramesPtr char_set() {
    return make_set({"walk_down", "walk_up", "walk_left", "walk_right", "idle_down", "idle_up", "idle_left",
                     "idle_right", "attack_down", "attack_up", "attack_left", "attack_right"},
                    {"char"});
}

// Equal parts go to the vertical, so (1, 1) is down. The zero vector is a tie too, and as its y is
// not above zero it gives up.
TEST(ChibiVisual, DirectionNamesFavourTheVertical) {
    const std::pair<Vector2, const char*> cases[] = {
        {{1, 1}, "down"}, {{0, 0}, "up"}, {{-1, 0.5f}, "left"}, {{0.9f, -0.3f}, "right"}, {{0.2f, -1}, "up"},
    };
    for (const auto& [facing, name] : cases) EXPECT_EQ(ChibiVisual::direction_name(facing), name);
}

// The side values fit a factor of 1.3 on the size: 1.15 gives 1.495, just short of rounding to 2,
// and 0.5 gives 0.65, which rounds to 1. A big set stays at 1 even for size 3.
TEST(ChibiVisual, SheetScaleBySizeAndMarks) {
    const auto side = make_set({"walk", "idle"}, {"side"});
    EXPECT_FLOAT_EQ(ChibiVisual::sheet_scale_for(*side, 2.0f), 3.0f);  // 2.6 rounded
    EXPECT_FLOAT_EQ(ChibiVisual::sheet_scale_for(*side, 1.15f), 1.0f);
    EXPECT_FLOAT_EQ(ChibiVisual::sheet_scale_for(*side, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(ChibiVisual::sheet_scale_for(*make_set({"idle"}, {"big"}), 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(ChibiVisual::sheet_scale_for(*char_set(), 1.0f), 1.5f);
}

class SheetFigure : public ::testing::Test {
  protected:
    // Frames and size are set before the figure enters the tree, because tests read its sprite and
    // scale right after this call, before a frame has run.
    ChibiVisual* add(engine::SpriteFramesPtr set, float size = 1.0f) {
        auto v = std::make_unique<ChibiVisual>();
        v->sprite_frames = std::move(set);
        v->size = size;
        return tree.root()->add_child(std::move(v));
    }
    void frame() { tree.process_frame(1.0 / 60.0); }
    engine::SceneTree tree;
};

TEST_F(SheetFigure, PlaysStateAndDirectionFallingDownTheNameList) {
    ChibiVisual* v = add(char_set());
    ASSERT_TRUE(v->sheet_mode());
    EXPECT_EQ(v->sprite()->animation(), "idle_down");
    v->facing = {-1, 0};
    v->moving = true;
    frame();
    EXPECT_EQ(v->sprite()->animation(), "walk_left");
    v->swing();  // a character sheet has attack animations for each facing
    frame();
    EXPECT_EQ(v->sprite()->animation(), "attack_left");
    // With the frame above that makes 13 frames, about 0.22 s: the swing is over and walking shows
    // again, as moving is still set.
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_EQ(v->sprite()->animation(), "walk_left");
    // A centred 16 px frame spans -8 to 8; moved by -7 it spans -15 to 1.
    EXPECT_FLOAT_EQ(v->sprite()->offset.y, -7.0f);  // the frame's bottom 1 px below the feet
}

// The set has no attack animation, so the wind-up has to show through scale and colour while idle
// keeps playing.
TEST_F(SheetFigure, WindupWithoutAttackAnimationSquashesAndReddens) {
    ChibiVisual* v = add(make_set({"walk", "idle"}, {"side"}), 2.0f);
    v->facing = {-1, 0};
    v->set_windup(true);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(v->sprite()->animation(), "idle");
    EXPECT_TRUE(v->sprite()->flip_h);  // side art faces right
    EXPECT_EQ(v->sprite()->modulate, ChibiVisual::WINDUP_TINT);
    EXPECT_NE(v->sprite()->scale.x, 3.0f);
    // The squash keeps the area: at base scale 3 the product of both axes stays 9, so what one
    // gains the other loses.
    EXPECT_NEAR(v->sprite()->scale.x * v->sprite()->scale.y, 9.0f, 1e-3f);

    // The wind-up is still on here, so both tints compete for the sprite.
    v->flash();  // the flash wins over the wind-up
    frame();
    EXPECT_EQ(v->sprite()->modulate, ChibiVisual::FLASH_TINT);

    // x is now slightly positive, which would turn the figure right if the sign alone decided.
    v->facing = {0.05f, 1.0f};  // nearly straight down keeps the last mirroring
    v->set_windup(false);
    v->tint = engine::Color(1.3f, 1.3f, 0.5f);
    // Enough frames for the flash to run out, so the plain tint is what remains.
    for (int i = 0; i < 8; ++i) frame();
    EXPECT_TRUE(v->sprite()->flip_h);
    EXPECT_EQ(v->sprite()->modulate, v->tint);
}

// None of these sets has tags. The names walk and idle give scale 1 with 62 px frames but 3 with
// 16 px ones at the same size, so the frame size tells a big set from a side set. Names with
// directions rule out the side view.
TEST_F(SheetFigure, BareSetsGetTheirMarksFromTheirAnimations) {
    auto big = std::make_shared<engine::SpriteFrames>();
    big->add_frame("idle", nullptr, engine::Rect2(0, 0, 62, 62));
    big->add_frame("walk", nullptr, engine::Rect2(0, 0, 62, 62));
    EXPECT_FLOAT_EQ(add(big, 2.0f)->sheet_scale(), 1.0f);
    EXPECT_FLOAT_EQ(add(make_set({"walk", "idle"}), 2.0f)->sheet_scale(), 3.0f);
    EXPECT_TRUE(add(make_set({"walk", "idle"}), 2.0f)->side_view());
    auto chars = char_set();
    chars->tags.clear();
    EXPECT_FLOAT_EQ(add(chars)->sheet_scale(), 1.5f);
    EXPECT_FALSE(add(make_set({"walk_down", "idle_down"}))->side_view());
}

TEST_F(SheetFigure, DeadSheetShowsIdleSquashedFlat) {
    ChibiVisual* v = add(make_set({"walk", "idle"}, {"side"}), 2.0f);
    v->dead = true;
    // Moving is set as well, to show that death wins over walking.
    v->moving = true;
    frame();
    EXPECT_EQ(v->sprite()->animation(), "idle");
    // Size 2 gives sheet scale 3, and lying flat takes the height to 3 x 0.45 = 1.35.
    EXPECT_FLOAT_EQ(v->sprite()->scale.y, 3.0f * 0.45f);
}

TEST_F(SheetFigure, LungeHopsOutAndBackOverASwing) {
    ChibiVisual* v = add(char_set());
    v->facing = {1, 0};
    v->swing();
    // The largest offset is kept because the frame on which the lunge peaks is not fixed; the
    // tolerance of 0.1 allows for a peak between two frames.
    float furthest = 0.0f;
    for (int i = 0; i < 12; ++i) {
        frame();
        furthest = std::max(furthest, v->sprite()->position.x);
    }
    EXPECT_NEAR(furthest, 3.0f, 0.1f);
    // Twelve frames, 0.2 s, cover the whole swing, so the figure must be back at its place.
    EXPECT_NEAR(v->sprite()->position.x, 0.0f, 1e-4f);
}

TEST(DragonVisual, LiesIdleUntilItWalksThenTrailsItsPath) {
    engine::SceneTree tree;
    auto owner = std::make_unique<engine::CanvasItem>("Boss");
    owner->position = {300, 300};
    engine::CanvasItem* boss = tree.root()->add_child(std::move(owner));
    DragonVisual* d = boss->add_child(std::make_unique<DragonVisual>());
    tree.process_frame(1.0 / 60.0);
    EXPECT_EQ(d->z_index(), 1);
    std::vector<Vector2> idle = d->spine();
    ASSERT_EQ(idle.size(), 26u);
    // Spine points are relative to the boss: it stands at x = 300, yet the tail is expected below
    // -60.
    EXPECT_LT(idle.back().x, -60.0f);  // the tail lies behind the head (facing right)

    for (int i = 0; i < 120; ++i) {
        // y grows downwards, so the path behind a boss walking up lies at larger y, below its
        // head.
        boss->position.y -= 1.0f;  // walks straight up 120 px
        tree.process_frame(1.0 / 60.0);
    }
    // The boss took 120 steps but 78 points remain, so the trail does not keep one for every step.
    EXPECT_EQ(d->trail().size(), 78u);
    std::vector<Vector2> walked = d->spine();
    // The body hangs down along the walked path instead of lying sideways.
    EXPECT_GT(walked[20].y, 40.0f);
    EXPECT_GT(walked[20].x, -40.0f);

    // No frame runs in between: the tone must turn white at once.
    d->flash();
    EXPECT_EQ(d->body_tone(), engine::Color::white());
}

// Drawn figures under Xvfb: the outline, the flash and the hat.
class DrawnFigure : public engine::test::RenderFixture {
  protected:
    // With this position and scale a local point (x, y) lands on pixel (32 + 2x, 52 + 2y); the
    // probes below are written that way.
    engine::Image draw(ChibiVisual& v) {
        v.position = {32, 52};
        v.scale = {2, 2};
        tree.process_frame(1.0 / 60.0);
        engine::CanvasRenderer(*renderer_).draw_tree(tree.root());
        return finish();
    }
    ChibiVisual* add() { return tree.root()->add_child(std::make_unique<ChibiVisual>()); }
    engine::SceneTree tree;
};

TEST_F(DrawnFigure, HumanoidIsOutlinedAndFlashesWhite) {
    ChibiVisual* v = add();
    // A blue body, so white at the torso can come only from the flash.
    v->body_color = engine::Color(0.2f, 0.4f, 0.9f);
    v->flash();
    engine::Image out = draw(*v);
    keep(out, "figure_flash");
    // Torso centre (0, -7) at scale 2; the left arm (x -5.5) has the outline 1 px out.
    EXPECT_TRUE(engine::test::pixel_near(out, 32, 52 - 14, engine::Color::white(), 6));
    // Pixel (19, 40) is local (-6.5, -6). The outline keeps its dark colour during the flash.
    EXPECT_TRUE(engine::test::pixel_near(out, 32 - 13, 52 - 12, engine::Color(0.08f, 0.06f, 0.1f), 10));
}

TEST_F(DrawnFigure, HelmetInMetalOrHeadGearColour) {
    ChibiVisual* v = add();
    v->hat = "helmet";
    // Gear colours are keyed by slot name. Red here shows that the helmet takes the colour of the
    // head piece when there is one.
    v->gear["head"] = engine::Color(1.0f, 0.0f, 0.0f);
    engine::Image out = draw(*v);
    keep(out, "figure_helmet");
    // Dome at head centre (0, -17) + (0, -2.5); well inside at (3, -20).
    EXPECT_TRUE(engine::test::pixel_near(out, 32 + 6, 52 - 40, engine::Color(1.0f, 0.0f, 0.0f), 6));
}

// Every hat, weapon and shape side by side, for a look by eye; each one
// must leave its mark on the picture.
class FigureLineup : public ::testing::Test {};

TEST_F(FigureLineup, EveryHatWeaponAndShapeDraws) {
    std::string error;
    if (!engine::GlContext::shared_offscreen(&error)) GTEST_SKIP() << "no OpenGL context: " << error;
    auto renderer = engine::Renderer::create(&error);
    ASSERT_NE(renderer, nullptr) << error;
    // The lineup needs a wider picture, so this test sets up its own renderer and target.
    constexpr int W = 480, H = 120;
    auto target = engine::RenderTarget::create(W, H, &error);
    ASSERT_NE(target, nullptr) << error;
    engine::SceneTree tree;
    const char* hats[] = {"helmet", "knight", "hood", "wizard", "elder", "bandana", "straw", "none"};
    const char* weapons[] = {"sword", "mace", "bow", "staff", "rifle", "shotgun", "cannon", ""};
    // One point for each figure, gathered while placing them and probed after drawing.
    std::vector<Vector2> spots;
    for (int i = 0; i < 8; ++i) {
        auto v = std::make_unique<ChibiVisual>();
        v->hat = hats[i];
        v->weapon = weapons[i];
        // Steps of 45 degrees run from 0 to 315, so no two figures share a hue.
        v->body_color = engine::Color::from_hsv(45.0f * static_cast<float>(i), 0.6f, 0.9f);
        v->facing = i % 2 ? Vector2(1, 0.3f).normalized() : Vector2(0, 1);
        if (i == 3) v->facing = {0, -1};  // one back view
        v->cape_color = engine::Color(0.8f, 0.2f, 0.3f);
        for (const char* slot : {"boots", "chest", "gloves", "shoulders", "necklace", "tiara", "off_hand"}) {
            v->gear[slot] = engine::Color(1.0f, 0.68f, 0.08f);
        }
        // Feet stand at x = 30, 86 and so on up to 422, inside the 480 px picture.
        v->position = {30.0f + 56.0f * static_cast<float>(i), 50.0f};
        v->scale = {2, 2};
        // 24 px up is local (0, -12) at scale 2, between the torso centre at -7 and the head
        // centre at -17.
        spots.push_back(v->position + Vector2(0, -24));
        tree.root()->add_child(std::move(v));
    }
    const char* shapes[] = {"slime", "beast", "mushroom"};
    for (int i = 0; i < 3; ++i) {
        auto v = std::make_unique<ChibiVisual>();
        v->shape = shapes[i];
        v->size = 1.3f;
        v->body_color = engine::Color(0.4f, 0.8f, 0.3f);
        v->facing = {-1, 0};
        v->position = {40.0f + 70.0f * static_cast<float>(i), 112.0f};
        v->scale = {2, 2};
        spots.push_back(v->position + Vector2(0, -12));
        tree.root()->add_child(std::move(v));
    }
    auto boss = std::make_unique<engine::CanvasItem>("Boss");
    boss->position = {380, 100};
    tree.root()->add_child(std::move(boss))->add_child(std::make_unique<DragonVisual>());
    spots.push_back({380, 74});
    // The tree runs 20 frames, a third of a second, but only the final state is drawn.
    for (int i = 0; i < 20; ++i) tree.process_frame(1.0 / 60.0);

    renderer->begin_frame(target.get(), W, H);
    renderer->clear(engine::Color(0.3f, 0.5f, 0.3f));
    engine::CanvasRenderer(*renderer).draw_tree(tree.root());
    renderer->end_frame();
    engine::Image out = renderer->read_pixels();
    if (const char* dir = std::getenv("LOMAVIA_TEST_OUTPUT"))
        out.save_png(std::string(dir) + "/figure_lineup.png");
    for (Vector2 p : spots) {
        // The probe must differ from the clear colour by more than 2 steps in some channel. Even
        // the green shapes do: their body green of 0.8 lies about 76 steps above the background's
        // 0.5.
        EXPECT_FALSE(engine::test::pixel_near(out, static_cast<int>(p.x), static_cast<int>(p.y),
                                              engine::Color(0.3f, 0.5f, 0.3f), 2))
            << "nothing drawn at " << p.x << ", " << p.y;
    }
}

}  // namespace
}  // namespace lomavia
