#include <gtest/gtest.h>

#include "engine/core/scene_tree.hpp"
#include "engine/render/animated_sprite.hpp"
#include "engine/render/camera_2d.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/canvas_modulate.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace engine::test {
namespace {

// A filled square of `size` centred on the item's origin.
class Block : public CanvasItem {
  public:
    Block(Color c, float size = 16.0f) : color(c), size(size) {}
    Color color;
    float size;
    void _draw(Canvas& canvas) override { canvas.draw_rect(Rect2(-size / 2, -size / 2, size, size), color); }
};

class SceneDrawTest : public RenderFixture {
  protected:
    Image draw() {
        CanvasRenderer(*renderer_).draw_tree(tree_.root());
        return finish();
    }
    template <class T>
    T* add(Node* parent, std::unique_ptr<T> node, Vector2 at = {}) {
        if constexpr (std::is_base_of_v<CanvasItem, T>) node->position = at;
        return parent->add_child(std::move(node));
    }
    SceneTree tree_;
};

TEST_F(SceneDrawTest, LaterSiblingsAndHigherZDrawOnTop) {
    Node* root = tree_.root();
    add(root, std::make_unique<Block>(Color(1, 0, 0)), {16, 16});
    add(root, std::make_unique<Block>(Color(0, 1, 0)), {20, 16});  // later sibling covers the overlap
    auto* low = add(root, std::make_unique<Block>(Color(0, 0, 1)), {48, 16});
    add(root, std::make_unique<Block>(Color(1, 1, 0)), {48, 20});
    low->set_z_index(1);  // ...unless an earlier one has a higher z
    Image out = draw();
    EXPECT_TRUE(pixel_near(out, 18, 16, Color(0, 1, 0)));
    EXPECT_TRUE(pixel_near(out, 48, 18, Color(0, 0, 1)));
}

TEST_F(SceneDrawTest, YSortDrawsLowerItemsOnTop) {
    auto sorter = std::make_unique<CanvasItem>();
    sorter->y_sort_enabled = true;
    CanvasItem* actors = add(tree_.root(), std::move(sorter));
    // Added front first: without sorting the back one would cover it.
    add(actors, std::make_unique<Block>(Color(1, 0, 0), 20.0f), {32, 36});
    Block* back = add(actors, std::make_unique<Block>(Color(0, 0, 1), 20.0f), {32, 28});
    Image first = draw();
    EXPECT_TRUE(pixel_near(first, 32, 32, Color(1, 0, 0)));

    // Moving the back one below re-sorts on the next frame.
    back->position.y = 44;
    renderer_->begin_frame(target_.get(), kWidth, kHeight);
    renderer_->clear(Color::black());
    Image second = draw();
    EXPECT_TRUE(pixel_near(second, 32, 36, Color(0, 0, 1)));
}

TEST_F(SceneDrawTest, ModulateReachesChildrenSelfModulateDoesNot) {
    auto parent = std::make_unique<Block>(Color::white());
    parent->modulate = Color(1, 0.5f, 0.5f);
    parent->self_modulate = Color(0, 1, 1);
    Block* p = add(tree_.root(), std::move(parent), {16, 32});
    add(p, std::make_unique<Block>(Color::white()), {32, 0});
    auto hidden = std::make_unique<Block>(Color::white());
    hidden->visible = false;
    Block* h = add(tree_.root(), std::move(hidden), {56, 56});
    add(h, std::make_unique<Block>(Color::white()), {0, 0});
    Image out = draw();
    EXPECT_TRUE(pixel_near(out, 16, 32, Color(0, 0.5f, 0.5f)));
    EXPECT_TRUE(pixel_near(out, 48, 32, Color(1, 0.5f, 0.5f)));
    EXPECT_TRUE(pixel_near(out, 56, 56, Color::black()));
}

// Faded-out overlays are full-screen quads at zero alpha; the software
// rasteriser shaded every one of their pixels, frame after frame, though
// none changed. They cost no fill now, in either blend mode, while what is
// under them and a top-level child that does not share the fade still draw.
TEST_F(SceneDrawTest, FullyTransparentItemsCostNoFill) {
    add(tree_.root(), std::make_unique<Block>(Color(1, 0, 0), 64.0f), {32, 32});
    auto faded = std::make_unique<Block>(Color::white(), 64.0f);
    faded->modulate = Color(1, 1, 1, 0);
    faded->blend_mode = BlendMode::additive;
    Block* f = add(tree_.root(), std::move(faded), {32, 32});
    auto own = std::make_unique<Block>(Color(0, 0, 1), 8.0f);
    own->top_level = true;
    add(f, std::move(own), {8, 8});
    add(tree_.root(), std::make_unique<Block>(Color(0, 1, 0, 0), 64.0f), {32, 32});
    renderer_->count_fill(true);
    Image out = draw();
    EXPECT_TRUE(pixel_near(out, 32, 32, Color(1, 0, 0)));
    EXPECT_TRUE(pixel_near(out, 8, 8, Color(0, 0, 1)));
    EXPECT_EQ(renderer_->stats().covered_pixels, 64 * 64 + 8 * 8);
}

TEST_F(SceneDrawTest, WorldTintLeavesScreenLayersUntouched) {
    add(tree_.root(), std::make_unique<Block>(Color::white(), 64.0f), {32, 32});
    auto tint = std::make_unique<CanvasModulate>();
    tint->color = Color(0.36f, 0.4f, 0.66f);
    add(tree_.root(), std::move(tint));
    auto* hud = tree_.root()->add_child(std::make_unique<CanvasLayer>("Hud", 10));
    // Interface pixels: a 64 px target shows the 1280 x 720 layout at 1/20.
    add(hud, std::make_unique<Block>(Color::white(), 200.0f), {1200, 360});
    auto* weather = tree_.root()->add_child(std::make_unique<CanvasLayer>("Weather", 5));
    add(weather, std::make_unique<Block>(Color(1, 1, 0), 200.0f), {100, 360});
    Image out = draw();
    keep(out, "world_tint");
    EXPECT_TRUE(pixel_near(out, 32, 20, Color(0.36f, 0.4f, 0.66f)));
    EXPECT_TRUE(pixel_near(out, 61, 32, Color::white()));
    EXPECT_TRUE(pixel_near(out, 5, 32, Color(1, 1, 0)));
}

TEST_F(SceneDrawTest, CameraLimitsClampTheView) {
    // A 64 px map edge marker at world x 0..8; the camera sits left of it.
    add(tree_.root(), std::make_unique<Block>(Color(1, 0, 0), 8.0f), {4, 100});
    auto cam = std::make_unique<Camera2D>();
    cam->limit_left = 0;
    cam->limit_top = 0;
    cam->limit_right = 400;
    cam->limit_bottom = 400;
    Camera2D* camera = add(tree_.root(), std::move(cam), {-50, 100});
    camera->make_current();
    EXPECT_EQ(camera->get_screen_center({64, 64}), Vector2(32, 100));
    Image out = draw();
    // The limit puts world x 0 at the view's left edge.
    EXPECT_TRUE(pixel_near(out, 2, 32, Color(1, 0, 0)));
    EXPECT_TRUE(pixel_near(out, 12, 32, Color::black()));

    camera->zoom = {2, 2};
    camera->position = {1000, 1000};
    EXPECT_EQ(camera->get_screen_center({64, 64}), Vector2(384, 384));
    camera->offset = {3, 0};  // shake moves past the limit
    EXPECT_EQ(camera->get_screen_center({64, 64}), Vector2(387, 384));
}

TEST_F(SceneDrawTest, CameraSmoothingEasesAndResets) {
    auto cam = std::make_unique<Camera2D>();
    cam->position_smoothing_enabled = true;
    cam->position_smoothing_speed = 5.0f;
    Camera2D* camera = add(tree_.root(), std::move(cam));
    camera->position = {100, 0};
    camera->advance(0.1);
    EXPECT_NEAR(camera->get_screen_center({64, 64}).x, 50.0f, 0.01f);
    camera->reset_smoothing();
    EXPECT_NEAR(camera->get_screen_center({64, 64}).x, 100.0f, 0.01f);
}

TEST_F(SceneDrawTest, SpriteTintedFourTimesComesOutWhite) {
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = Texture::from_image(Image(16, 16, Color(0.3f, 0.3f, 0.3f)));
    sprite->modulate = Color(4, 4, 4);
    add(tree_.root(), std::move(sprite), {32, 32});
    Image out = draw();
    EXPECT_TRUE(pixel_near(out, 32, 32, Color::white()));
    EXPECT_TRUE(pixel_near(out, 4, 4, Color::black()));
}

TEST_F(SceneDrawTest, SpriteSheetFrameAndFlip) {
    Image sheet(4, 2);
    sheet.fill_rect(0, 0, 1, 2, Color(1, 0, 0));  // frame 0: red left column
    sheet.fill_rect(2, 0, 1, 2, Color(0, 1, 0));  // frame 1: green left column
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = Texture::from_image(sheet);
    sprite->hframes = 2;
    sprite->frame = 1;
    sprite->flip_h = true;
    sprite->centered = false;
    sprite->scale = {8, 8};
    add(tree_.root(), std::move(sprite));
    Image out = draw();
    EXPECT_TRUE(pixel_near(out, 12, 4, Color(0, 1, 0)));  // flipped: the column is on the right
    EXPECT_TRUE(pixel_near(out, 4, 4, Color::transparent().with_alpha(1)));
}

TEST(AnimatedSprite, PlaysLoopsAndFinishes) {
    auto frames = std::make_shared<SpriteFrames>();
    auto tex = Texture::from_image(Image(8, 2));
    frames->add_strip("walk", tex, {0, 0}, {2, 2}, 4);
    frames->set_animation_speed("walk", 10.0f);
    frames->add_animation("death", 10.0f, false);
    frames->add_frame("death", tex, Rect2(0, 0, 2, 2));
    frames->add_frame("death", tex, Rect2(2, 0, 2, 2), 2.0f);  // twice as long

    AnimatedSprite sprite;
    sprite.sprite_frames = frames;
    int finished = 0;
    sprite.animation_finished.connect([&] { ++finished; });
    sprite.play("walk");
    sprite.advance(0.25);
    EXPECT_EQ(sprite.frame(), 2);
    sprite.play("walk");  // the same name does not restart
    EXPECT_EQ(sprite.frame(), 2);
    sprite.advance(0.2);
    EXPECT_EQ(sprite.frame(), 0);  // looped

    sprite.speed_scale = 0.5f;
    sprite.play("death");
    EXPECT_EQ(sprite.frame(), 0);
    sprite.advance(0.3);  // 0.15 s at half speed: on the long second frame
    EXPECT_EQ(sprite.frame(), 1);
    EXPECT_EQ(finished, 0);
    sprite.advance(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sprite.frame(), 1);
    EXPECT_FALSE(sprite.is_playing());
    sprite.advance(1.0);
    EXPECT_EQ(finished, 1);
    sprite.stop();
    EXPECT_EQ(sprite.frame(), 0);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST(CanvasRenderer, InterfaceScalesToTheWindowKeepingItsAspect) {
    struct Case {
        Vector2 window;
        Vector2 top_left;      // where interface (0, 0) lands
        Vector2 bottom_right;  // where interface (1280, 720) lands
    };
    const Case cases[] = {
        {{1280, 720}, {0, 0}, {1280, 720}},
        {{1920, 1080}, {0, 0}, {1920, 1080}},
        {{1280, 1024}, {0, 152}, {1280, 872}},  // taller: bands above and below
        {{2000, 720}, {360, 0}, {1640, 720}},   // wider: bands left and right
    };
    for (const Case& c : cases) {
        Transform2D t = CanvasRenderer::interface_transform(c.window);
        EXPECT_EQ(t.apply({0, 0}), c.top_left) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(t.apply({1280, 720}), c.bottom_right) << c.window.x << "x" << c.window.y;
    }
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// A panel that cuts its children to its own 32 x 32 box.
class ClipBox : public CanvasItem {
  public:
    bool get_child_clip(Rect2& rect) const override {
        rect = Rect2(0, 0, 32, 32);
        return true;
    }
};

class ClipTest : public RenderFixture {};

TEST_F(ClipTest, ChildrenAreCutToTheClipBoxAndOthersAreNot) {
    SceneTree tree;
    auto* box = tree.root()->add_child(std::make_unique<ClipBox>());
    box->position = {8, 8};
    auto inner = std::make_unique<Block>(Color(1, 0, 0), 64.0f);
    inner->position = {16, 16};
    box->add_child(std::move(inner));
    auto outside = std::make_unique<Block>(Color(0, 1, 0), 8.0f);
    outside->position = {56, 56};
    tree.root()->add_child(std::move(outside));
    CanvasRenderer(*renderer_).draw_tree(tree.root());
    Image out = finish();
    EXPECT_TRUE(pixel_near(out, 20, 20, Color(1, 0, 0)));
    EXPECT_TRUE(pixel_near(out, 44, 20, Color::black()));  // past the box's right edge
    EXPECT_TRUE(pixel_near(out, 4, 4, Color::black()));
    EXPECT_TRUE(pixel_near(out, 56, 56, Color(0, 1, 0)));
}

}  // namespace
}  // namespace engine::test
