/*
 * Checks a texture cache keyed by path, then draws whole frames through hidden windows. The cache
 * is reached through static calls, so its base folder and contents are shared by the whole
 * process; the cache test sets both at its start and resets both at its end. One window test
 * drives the display directly and reads back a saved picture, the other lets the main loop do the
 * drawing and looks only at the counters. Both skip, with the reason, when no window opens.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/main_loop.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/render/display.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/render/window_platform.hpp"
#include "tests/engine/core/temp_dir.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace engine::test {
namespace {

// A folder of this process's own: the whole binary runs beside CTest's
// test-by-test runs.
struct Scratch {
    explicit Scratch(const std::string& name) : dir(name) {
        std::filesystem::create_directories(dir.path() / "assets");
    }
    TempDir dir;
    const std::filesystem::path& path() const { return dir.path(); }
};

TEST(TextureCache, LoadsOnceByPathAndReportsMissingFiles) {
    const Scratch scratch("texture_cache");
    const std::filesystem::path& dir = scratch.path();
    Image picture(3, 2, Color(0, 1, 0));
    ASSERT_TRUE(picture.save_png((dir / "assets" / "leaf.png").string()));
    TextureCache::set_base_folder(dir.string());
    // Textures left by an earlier test in this process would upset the size check below.
    TextureCache::clear();

    EXPECT_TRUE(TextureCache::exists("assets/leaf.png"));
    EXPECT_FALSE(TextureCache::exists("assets/none.png"));
    TexturePtr first = TextureCache::load("assets/leaf.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 3);
    EXPECT_EQ(first->image(), picture);
    // Pointers are compared, not pictures: the second load must return the very same texture.
    EXPECT_EQ(TextureCache::load("assets/leaf.png"), first);
    EXPECT_EQ(TextureCache::load("assets/none.png"), nullptr);

    TextureCache::insert("tiles:snow", Texture::from_image(Image(1, 1)));
    EXPECT_TRUE(TextureCache::exists("tiles:snow"));
    // One loaded file and one inserted key make 2, so the failed load of none.png left no entry
    // behind.
    EXPECT_EQ(TextureCache::size(), 2u);
    TextureCache::clear();
    TextureCache::set_base_folder(".");
}

TEST(Display, ScreenshotOfTheWindowIsAnOpaquePng) {
    WindowSettings settings;
    settings.hidden = true;
    settings.width = 96;
    settings.height = 54;
    settings.vsync = false;
    std::string error;
    auto display = Display::open(settings, &error);
    if (!display) GTEST_SKIP() << "no OpenGL window (run under xvfb-run): " << error;

    SceneTree tree;
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = Texture::from_image(Image(8, 8, Color(1, 0, 0, 0.5f)));
    sprite->centered = false;
    tree.root()->add_child(std::move(sprite));

    const Scratch scratch("screenshot");
    auto path = (scratch.path() / "screenshots" / "shot.png").string();
    // A picture left by an earlier run could otherwise pass for this one's.
    std::filesystem::remove(path);
    bool saved = false;
    display->clear_color = Color(0, 0, 1);
    display->request_screenshot(path, [&](bool ok, const std::string& why) { saved = ok, error = why; });
    display->draw_frame(tree.root());
    // Read right after draw_frame, so the callback has to have run before that call returns.
    ASSERT_TRUE(saved) << error;
    auto shot = Image::load(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), display->context().drawable_width());
    // Half-transparent red over blue gives 0.5 red and 0.5 blue. Alpha is compared too and must be
    // full although the sprite's is half.
    EXPECT_TRUE(pixel_near(*shot, 4, 4, Color(0.5f, 0, 0.5f)));
    EXPECT_TRUE(pixel_near(*shot, 40, 40, Color(0, 0, 1)));
    // Later frames take no picture unless asked again.
    saved = false;
    display->draw_frame(tree.root());
    EXPECT_FALSE(saved);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST(WindowPlatform, TheMainLoopDrawsTheTreeEveryFrame) {
    SceneTree tree;
    WindowSettings settings;
    settings.hidden = true;
    settings.width = 64;
    settings.height = 36;
    settings.vsync = false;
    std::string error;
    auto platform = WindowPlatform::open(tree, settings, &error);
    if (!platform) GTEST_SKIP() << "no OpenGL window (run under xvfb-run): " << error;
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = Texture::from_image(Image(4, 4, Color::white()));
    tree.root()->add_child(std::move(sprite));

    // The loop gets a plain pointer, so the platform is declared first and outlives it.
    MainLoop loop(tree, platform.get());
    loop.step(1.0 / 60.0);
    EXPECT_EQ(platform->display().stats().draw_calls, 1);
    EXPECT_EQ(platform->display().stats().batched_draws, 1);
}

}  // namespace
}  // namespace engine::test
