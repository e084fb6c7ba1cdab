/*
 * Checks drawn art at the level of single pixels: shape primitives on small pictures, then themes
 * and the texture cache, then whole pictures asked for by a key such as "bush:forest". Coverage is
 * compared as sets of solid pixels and colours mostly as 8-bit values. The expected positions are
 * exact, so a change in how the drawing code rounds or clips shows up here.
 */
#include "game/art/pixel_art.hpp"

#include <gtest/gtest.h>

#include <set>

namespace lomavia {
namespace {

using engine::Color;
using engine::Image;
using P = PixelArt;

// Collects the (x, y) of pixels with alpha above 0.5. Colour is ignored, so two pictures with the
// same silhouette give equal sets, and a pixel at exactly 0.5 counts as empty.
std::set<std::pair<int, int>> opaque(const Image& img) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.get_pixel(x, y).a > 0.5f) out.insert({x, y});
        }
    }
    return out;
}

TEST(PixelArtPrimitives, LineEllipseAndPolygonCoverage) {
    Image img(16, 16);
    P::line(img, 10, 6, 12, 10, Color(1, 0, 0));
    // Five rows are crossed while x moves by two, so x grows by half a pixel a row. The halves
    // round up: 10.5 in row 7 lands in column 11, 11.5 in row 9 in column 12.
    EXPECT_EQ(opaque(img), (std::set<std::pair<int, int>>{{10, 6}, {11, 7}, {11, 8}, {12, 9}, {12, 10}}));
    Image dot(4, 4);
    P::line(dot, 2, 2, 2, 2, Color(1, 0, 0));
    EXPECT_EQ(opaque(dot).size(), 1u);

    Image e(16, 16);
    P::ellipse(e, 8, 8, 6, 6, Color(1, 1, 1));
    // The centre 8 is a pixel's edge, not its middle. Radius 6 therefore covers columns 2 to 13,
    // whose centres lie at most 5.5 away, while columns 1 and 14 are 6.5 away.
    EXPECT_GT(e.get_pixel(2, 8).a, 0.5f);
    EXPECT_GT(e.get_pixel(13, 8).a, 0.5f);
    EXPECT_EQ(e.get_pixel(1, 8).a, 0.0f);
    EXPECT_EQ(e.get_pixel(14, 8).a, 0.0f);

    // Pixel centres on an edge are filled: the sign's point fills column 15, rows 4 to 7.
    Image s(16, 12);
    // At x = 15.5, the middle of column 15, the triangle spans y 4 to 8, which takes in the row
    // centres 4.5 to 7.5.
    P::polygon(s, {{15, 2}, {15, 10}, {16, 6}}, Color(1, 1, 1));
    EXPECT_EQ(opaque(s), (std::set<std::pair<int, int>>{{15, 4}, {15, 5}, {15, 6}, {15, 7}}));
    // Shapes are clipped at the picture's edges.
    Image clip(4, 4);
    P::rect(clip, -2, -2, 4, 4, Color(1, 1, 1));
    EXPECT_EQ(opaque(clip).size(), 4u);
}

TEST(PixelArtPrimitives, OutlineIsFourNeighbourAndStaysInside) {
    Image img(10, 10);
    P::pixel(img, 5, 5, Color(1, 1, 1));
    P::outline(img);
    auto got = opaque(img);
    EXPECT_EQ(got, (std::set<std::pair<int, int>>{{5, 5}, {6, 5}, {4, 5}, {5, 6}, {5, 4}}));
    EXPECT_EQ(img.rgba8(6, 5), P::OUTLINE.to_rgba8());
    Image edge(3, 3);
    P::pixel(edge, 0, 0, Color(1, 1, 1));
    P::pixel(edge, 2, 2, Color(1, 1, 1, 0.3f));  // half-transparent: neither outlined nor outlining
    P::outline(edge);
    // The corner pixel plus its neighbours (1, 0) and (0, 1); its other two neighbours would lie
    // outside the picture.
    EXPECT_EQ(opaque(edge).size(), 3u);
    EXPECT_EQ(edge.get_pixel(2, 1).a, 0.0f);
}

TEST(PixelArt, ThemesAndCache) {
    EXPECT_EQ(P::get_theme("village").id, "meadow");
    EXPECT_EQ(P::get_theme("").id, "meadow");
    EXPECT_EQ(P::get_theme("snow").leaf[2], Color(1, 1, 1));
    EXPECT_EQ(P::texture("bush:forest"), P::texture("bush:forest"));
    EXPECT_NE(P::texture("bush")->image(), P::texture("bush:forest")->image());
    // Textures compare by identity here. The cache goes by the key as written, so an unknown theme
    // gets its own entry even though its picture equals the plain one.
    EXPECT_NE(P::texture("bush:nowhere"), P::texture("bush"));
    EXPECT_EQ(P::texture("bush:nowhere")->image(), P::texture("bush")->image());
    EXPECT_NE(P::texture("rock:snow"), P::texture("rock"));
    auto unknown = P::texture("no_such_picture");
    EXPECT_EQ(unknown->width(), 1);
    EXPECT_EQ(unknown->image().get_pixel(0, 0).a, 0.0f);
}

TEST(PixelArt, PropSizesAndHouses) {
    // clang-format off
    const std::pair<std::string_view, std::pair<int, int>> sizes[] = {
        {"tree_round", {30, 38}}, {"tree_pine", {24, 40}}, {"bush", {20, 15}},    {"rock", {18, 14}},
        {"stump", {16, 13}},      {"crystal", {14, 22}},   {"mushroom_deco", {14, 14}}, {"house_blue", {68, 64}},
        {"well", {28, 34}},       {"lamp", {10, 30}},      {"stall", {52, 40}},    {"fence_h", {16, 14}},
        {"fence_v", {16, 18}},    {"fountain", {38, 34}},  {"sign", {16, 18}},     {"tiles", {128, 16}},
        {"icon_sword", {16, 16}}};
    // clang-format on
    for (auto [key, wh] : sizes) {
        Image img = P::draw(key);
        EXPECT_EQ(img.width(), wh.first) << key;
        EXPECT_EQ(img.height(), wh.second) << key;
        // An unknown icon is a blank picture of the right size, so the size check alone would not
        // notice that nothing was drawn.
        EXPECT_FALSE(opaque(img).empty()) << key;
    }
    // A missing or unknown colour falls back to red, and a theme suffix leaves a house unchanged.
    EXPECT_EQ(P::draw("house_"), P::draw("house_red"));
    EXPECT_EQ(P::draw("house_purple"), P::draw("house_red"));
    EXPECT_EQ(P::draw("house_blue:snow"), P::draw("house_blue"));
    EXPECT_NE(P::draw("house_blue"), P::draw("house_red"));
}

TEST(PixelArt, SeededDetailStandsAtTheSamePlacesInEveryTheme) {
    Image a = P::draw("tree_round:meadow"), b = P::draw("tree_round:abyss");
    const Color specks_a[] = {P::get_theme("meadow").leaf[0].darken(0.15f), P::get_theme("meadow").leaf[2]};
    int specks = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool is_speck = a.rgba8(x, y) == specks_a[0].to_rgba8();
            specks += is_speck;
            if (is_speck) {
                EXPECT_EQ(b.rgba8(x, y), P::get_theme("abyss").leaf[0].darken(0.15f).to_rgba8());
            }
        }
    }
    // Without this the loop would also pass if no speck had been found.
    EXPECT_GT(specks, 0);
    EXPECT_EQ(opaque(a), opaque(b));
    // The cobble tile draws nothing at random and every strip pixel is opaque.
    Image s1 = P::draw("tiles:snow"), s2 = P::draw("tiles:snow");
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(opaque(s1).size(), 128u * 16u);
    const Color stone = P::get_theme("snow").cobble;
    // The cobble tile begins at x = 96, so the columns read here are 0, 1 and 4 within it.
    EXPECT_EQ(s1.rgba8(96, 0), stone.darken(0.3f).to_rgba8());      // mortar row
    EXPECT_EQ(s1.rgba8(97, 1), stone.lighten(0.2f).to_rgba8());     // a brick's lit corner
    EXPECT_EQ(s1.rgba8(96 + 4, 6), stone.darken(0.3f).to_rgba8());  // odd courses shift by four
}

TEST(PixelArt, IconsCutHolesAndUnknownKindsAreBlank) {
    Image ring = P::draw("icon_ring");
    EXPECT_EQ(ring.get_pixel(8, 9).a, 0.0f);  // the hole
    // The hole's edge is lined by the outline.
    bool inner_outline = false;
    // Row 9 crosses the hole; one outline pixel between columns 5 and 11 is enough, wherever the
    // rim falls.
    for (int x = 5; x <= 11; ++x) inner_outline = inner_outline || ring.rgba8(x, 9) == P::OUTLINE.to_rgba8();
    EXPECT_TRUE(inner_outline);
    Image armor = P::draw("icon_armor");
    EXPECT_EQ(armor.rgba8(7, 4), P::OUTLINE.to_rgba8());  // the neck notch gets an outline
    EXPECT_EQ(armor.get_pixel(7, 3).a, 0.0f);
    // Unlike an unknown picture name, which gives 1 x 1, an unknown icon kind keeps the icon size.
    Image blank = P::draw("icon_gold");
    EXPECT_EQ(blank.width(), 16);
    EXPECT_TRUE(opaque(blank).empty());
    // Necklace chain pixels (the pendant covers the two at (6, 9) and (8, 9)).
    Image neck = P::draw("icon_necklace");
    // The chain mirrors around column 8: 14 with 2, 13 with 3, 12 with 4. Column 10 has no partner
    // because (6, 9) is under the pendant.
    for (auto [x, y] : {std::pair{14, 5}, {13, 7}, {12, 8}, {10, 9}, {4, 8}, {3, 7}, {2, 5}}) {
        EXPECT_EQ(neck.rgba8(x, y), Color(0.95f, 0.78f, 0.3f).to_rgba8()) << x << "," << y;
    }
}

}  // namespace
}  // namespace lomavia
