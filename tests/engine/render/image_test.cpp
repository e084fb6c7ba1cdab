/*
 * Checks colour arithmetic and conversions, and the pixel operations of Image: saving and loading,
 * bounds handling, cropping, recolouring, copying, blending, flipping and resizing. Expected bytes
 * are small enough to verify by hand, and images without a fill colour are expected to start fully
 * transparent. The PNG tests write real files to a directory chosen by out_dir and read them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/color.hpp"
#include "engine/render/image.hpp"

namespace {

using engine::Color;
using engine::Image;

// An environment variable picks the directory for written files; without it they go to the
// system's temporary directory. The directory is created if it does not exist yet.
std::string out_dir() {
    const char* env = std::getenv("LOMAVIA_TEST_OUTPUT");
    std::string dir = env ? env : std::filesystem::temp_directory_path().string();
    std::filesystem::create_directories(dir);
    return dir;
}

std::string read_bytes(const std::string& path) {
    // Binary mode keeps bytes from being translated as line endings, which matters when two PNG
    // files are compared.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Color, DarkenLightenHexAndBytes) {
    Color c{0.5f, 0.2f, 1.0f, 0.4f};
    // Darkening scales towards black, 0.5 * (1 - 0.25) = 0.375, and leaves alpha alone. Lightening
    // moves towards white, 0.2 + (1 - 0.2) * 0.5 = 0.6.
    EXPECT_FLOAT_EQ(c.darken(0.25f).r, 0.375f);
    EXPECT_FLOAT_EQ(c.darken(0.25f).a, 0.4f);
    EXPECT_FLOAT_EQ(c.lighten(0.5f).g, 0.6f);
    EXPECT_FLOAT_EQ(c.lighten(0.5f).b, 1.0f);
    // Over-bright channels survive arithmetic and clamp only on conversion.
    Color bright{1.5f, 0.0f, 0.0f};
    EXPECT_FLOAT_EQ(bright.darken(0.2f).r, 1.2f);
    EXPECT_EQ(bright.to_rgba8()[0], 255);

    auto hex = Color::from_hex("#ff8000");
    ASSERT_TRUE(hex);
    EXPECT_EQ(hex->to_rgba8(), (Image::Rgba8{255, 128, 0, 255}));
    // The '#' is optional, and eight digits carry alpha in the last pair. Wrong lengths and
    // characters that are not hex digits give no colour at all.
    EXPECT_EQ(Color::from_hex("10203040")->to_rgba8(), (Image::Rgba8{16, 32, 48, 64}));
    EXPECT_FALSE(Color::from_hex("12345"));
    EXPECT_FALSE(Color::from_hex("gg0000"));
}

TEST(Color, LuminanceWeighsGreenMost) {
    EXPECT_NEAR(Color(1.0f, 0.0f, 0.0f).luminance(), 0.2126f, 1e-6);
    EXPECT_NEAR(Color(0.0f, 1.0f, 0.0f).luminance(), 0.7152f, 1e-6);
    EXPECT_NEAR(Color(0.0f, 0.0f, 1.0f).luminance(), 0.0722f, 1e-6);
    // The three weights add up to 1, so white has luminance 1.
    EXPECT_NEAR(Color::white().luminance(), 1.0f, 1e-6);
}

TEST(Color, HsvRoundTrip) {
    // Red, green and blue are each the largest channel once, so each branch of the hue calculation
    // is exercised.
    for (Color c : {Color{0.9f, 0.3f, 0.1f}, Color{0.1f, 0.7f, 0.4f}, Color{0.2f, 0.3f, 0.95f}}) {
        auto hsv = c.to_hsv();
        Color back = Color::from_hsv(hsv[0], hsv[1], hsv[2]);
        EXPECT_NEAR(back.r, c.r, 1e-5);
        EXPECT_NEAR(back.g, c.g, 1e-5);
        EXPECT_NEAR(back.b, c.b, 1e-5);
    }
}

TEST(Image, PngRoundTripIsExactAndDeterministic) {
    Image img(5, 3);
    img.set_rgba8(0, 0, {255, 0, 0, 255});
    img.set_rgba8(4, 2, {10, 20, 30, 128});
    // A fully transparent pixel with a colour of its own: it must come back unchanged, so saving
    // may not drop the colour where alpha is 0.
    img.set_rgba8(2, 1, {1, 2, 3, 0});
    std::string a = out_dir() + "/image_roundtrip_a.png";
    std::string b = out_dir() + "/image_roundtrip_b.png";
    ASSERT_TRUE(img.save_png(a));
    ASSERT_TRUE(img.save_png(b));
    // Equal bytes for equal images mean that saving again does not alter a file without need.
    EXPECT_EQ(read_bytes(a), read_bytes(b));
    auto loaded = Image::load(a);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, img);

    std::string err;
    // A failed load returns nothing and leaves the reason in err.
    EXPECT_FALSE(Image::load(out_dir() + "/no_such_file.png", &err));
    EXPECT_FALSE(err.empty());
    // An image without pixels cannot be saved.
    EXPECT_FALSE(Image().save_png(out_dir() + "/empty.png"));
}

TEST(Image, OutOfBoundsAccessIsHarmless) {
    Image img(2, 2, Color::white());
    img.set_pixel(-1, 0, Color::black());
    // x 2 is one past the last column. Writes outside are dropped, and reads outside give
    // transparent black.
    img.set_pixel(2, 1, Color::black());
    EXPECT_EQ(img.rgba8(-1, 0), (Image::Rgba8{0, 0, 0, 0}));
    EXPECT_EQ(img.rgba8(0, 5), (Image::Rgba8{0, 0, 0, 0}));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(img.rgba8(x, y), (Image::Rgba8{255, 255, 255, 255}));
}

TEST(Image, CropToOpaqueFindsTheBoundingBox) {
    Image img(10, 8);
    img.set_pixel(3, 2, Color::black());
    img.set_pixel(6, 5, Color{1, 0, 0, 0.1f});
    // Columns 3 to 6 and rows 2 to 5, both ends included, give 4 by 4. The second pixel has only
    // 0.1 alpha but still counts as visible.
    EXPECT_EQ(img.opaque_bounds(), (engine::PixelRect{3, 2, 4, 4}));
    Image c = img.crop_to_opaque();
    EXPECT_EQ(c.width(), 4);
    EXPECT_EQ(c.height(), 4);
    EXPECT_EQ(c.rgba8(0, 0), (Image::Rgba8{0, 0, 0, 255}));
    EXPECT_TRUE(Image(4, 4).opaque_bounds().empty());
}

TEST(Image, RecolorChangesOnlyExactMatches) {
    Color red = Color::from_rgba8(200, 10, 10);
    // One step away in a single channel, which is enough to be left alone.
    Color near_red = Color::from_rgba8(201, 10, 10);
    Color blue = Color::from_rgba8(0, 0, 255);
    Image img(3, 1);
    img.set_pixel(0, 0, red);
    img.set_pixel(1, 0, near_red);
    img.set_pixel(2, 0, red);
    // The result is the number of pixels changed, here the two red ones.
    EXPECT_EQ(img.recolor({{red, blue}}), 2);
    EXPECT_EQ(img.get_pixel(0, 0), blue);
    EXPECT_EQ(img.get_pixel(1, 0), near_red);
    EXPECT_EQ(img.get_pixel(2, 0), blue);
}

TEST(Image, BlitClipsAtEveryEdgeAndBlendComposites) {
    Image src(3, 3, Color::from_rgba8(0, 255, 0));
    Image dst(4, 4);
    dst.blit(src, -2, -2);  // only src (2,2) lands, at (0,0)
    dst.blit(src, 3, 3);    // only src (0,0) lands, at (3,3)
    int opaque = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) opaque += dst.rgba8(x, y)[3] > 0;
    // Each blit overlaps the target in one corner pixel; a higher count would mean a copy that
    // wrapped around or was clipped wrongly.
    EXPECT_EQ(opaque, 2);
    EXPECT_EQ(dst.rgba8(0, 0)[1], 255);
    EXPECT_EQ(dst.rgba8(3, 3)[1], 255);

    Image base(1, 1, Color::from_rgba8(0, 0, 0));
    Image half(1, 1, Color{1, 1, 1, 0.5f});
    // Half-transparent white over opaque black gives about 128 in colour, and the result stays
    // opaque.
    base.blend(half, 0, 0);
    auto p = base.rgba8(0, 0);
    EXPECT_NEAR(p[0], 128, 1);
    EXPECT_EQ(p[3], 255);
    Image copy(1, 1, Color::from_rgba8(0, 0, 0));
    copy.blit(half, 0, 0);  // plain blit replaces, alpha included
    EXPECT_EQ(copy.rgba8(0, 0)[3], 128);
}

TEST(Image, FlipAndResize) {
    Image img(2, 1);
    img.set_pixel(0, 0, Color::white());
    // The right pixel was never set and is transparent, so alpha alone shows which pixel ended up
    // where.
    EXPECT_EQ(img.flipped_h().rgba8(1, 0)[3], 255);
    EXPECT_EQ(img.flipped_h().rgba8(0, 0)[3], 0);
    Image tall(1, 2);
    tall.set_pixel(0, 0, Color::white());
    EXPECT_EQ(tall.flipped_v().rgba8(0, 1)[3], 255);
    // Each source pixel becomes a 2x2 block: columns 0 and 1 are opaque, 2 and 3 transparent, with
    // no mixed values in between.
    Image big = img.resized_nearest(4, 2);
    EXPECT_EQ(big.rgba8(1, 1)[3], 255);
    EXPECT_EQ(big.rgba8(2, 0)[3], 0);
}

}  // namespace
