// The map props and the house drawn by PixelArt.
#include <cmath>

#include "game/art/pixel_art.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Image;
using P = PixelArt;

constexpr Color rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

// The crown goes from dark to light, each ellipse smaller than the first and the lightest up and
// to the left, so the dark one stays visible as shade at the lower right. It is drawn after the
// trunk to cover its top.
Image tree_round(const PixelTheme& t) {
    Image img(30, 38);
    P::rect(img, 13, 22, 5, 14, rgb(0.46f, 0.31f, 0.18f));
    P::rect(img, 16, 22, 2, 14, rgb(0.36f, 0.23f, 0.14f));
    P::rect(img, 11, 34, 9, 2, rgb(0.4f, 0.27f, 0.16f));
    P::ellipse(img, 15, 14, 13, 11.5, t.leaf[0]);
    P::ellipse(img, 14, 12.5, 11, 9.5, t.leaf[1]);
    P::ellipse(img, 19.5, 17, 5, 3.5, t.leaf[1]);
    P::ellipse(img, 11, 9.5, 6, 4.8, t.leaf[2]);
    // Leaf specks from a generator of the picture's own: the same places in every theme.
    engine::Rng rng(engine::hash_text("tree_round"));
    for (int i = 0; i < 30; ++i) {
        const int x = static_cast<int>(rng.randi_range(4, 26));
        const int y = static_cast<int>(rng.randi_range(4, 23));
        // Keeps specks off empty pixels, so 30 is the number of tries, not of specks. A skipped
        // try makes no randf() call, so changing the crown's shape also moves the specks that
        // follow.
        if (img.get_pixel(x, y).a <= 0.5f) continue;
        P::pixel(img, x, y, rng.randf() < 0.6 ? t.leaf[0].darken(0.15f) : t.leaf[2]);
    }
    return img;
}

Image tree_pine(const PixelTheme& t) {
    Image img(24, 40);
    P::rect(img, 10, 31, 4, 8, rgb(0.42f, 0.28f, 0.17f));
    const int tops[] = {2, 8, 15};
    const int bottoms[] = {16, 24, 33};
    for (int i = 0; i < 3; ++i) {
        const double top = tops[i], bottom = bottoms[i], half = 7 + 2.5 * i;
        P::polygon(img, {{12, top - 1}, {12 - half, bottom}, {12 + half, bottom}}, t.leaf[0]);
        // Covers only the left half, one pixel in from the tier's base, so the right half stays
        // dark.
        P::polygon(img, {{12, top + 1}, {12 - half + 2, bottom - 1}, {12, bottom - 1}}, t.leaf[1]);
        P::line(img, 12, tops[i] + 2, static_cast<int>(12 - half + 4), bottoms[i] - 2, t.leaf[2]);
    }
    return img;
}

// The leaves follow the theme, while the berries keep the same red and the same places in all of
// them.
Image bush(const PixelTheme& t) {
    Image img(20, 15);
    P::ellipse(img, 10, 8.5, 8.5, 5.5, t.leaf[0]);
    P::ellipse(img, 9, 7.5, 7, 4.5, t.leaf[1]);
    P::ellipse(img, 7, 6, 4, 2.6, t.leaf[2]);
    for (auto [x, y] : {std::pair{12, 7}, std::pair{5, 9}, std::pair{14, 10}})
        P::pixel(img, x, y, rgb(0.85f, 0.2f, 0.25f));
    return img;
}

// Takes no theme: "rock:snow" and "rock:forest" give the same picture, though texture() keeps one
// entry for each.
Image rock() {
    Image img(18, 14);
    P::ellipse(img, 9, 8, 8, 5.2, rgb(0.5f, 0.5f, 0.54f));
    P::ellipse(img, 8, 7, 6, 3.6, rgb(0.62f, 0.62f, 0.66f));
    P::ellipse(img, 6.5, 5.5, 2.5, 1.5, rgb(0.78f, 0.78f, 0.8f));
    P::line(img, 10, 6, 12, 10, rgb(0.38f, 0.38f, 0.42f));
    return img;
}

Image stump() {
    Image img(16, 13);
    P::rect(img, 3, 5, 10, 7, rgb(0.45f, 0.3f, 0.18f));
    P::rect(img, 10, 5, 3, 7, rgb(0.36f, 0.23f, 0.14f));
    // Centred on the trunk's top edge and as wide as the trunk, so the upper half rises above the
    // wood and the lower half overlaps it, which reads as a cut face seen from above.
    P::ellipse(img, 8, 5, 5, 2.5, rgb(0.78f, 0.62f, 0.4f));
    P::ellipse(img, 8, 5, 2.5, 1.2, rgb(0.62f, 0.46f, 0.28f));
    return img;
}

Image crystal() {
    Image img(14, 22);
    P::polygon(img, {{7, 1}, {12, 9}, {9, 20}, {4, 20}, {2, 9}}, rgb(0.55f, 0.3f, 0.8f));
    P::polygon(img, {{7, 2}, {4, 10}, {6, 19}, {7, 19}}, rgb(0.8f, 0.6f, 1.0f));
    P::pixel(img, 6, 6, rgb(1, 1, 1));
    return img;
}

Image mushroom_deco() {
    Image img(14, 14);
    P::rect(img, 5, 7, 4, 6, rgb(0.95f, 0.9f, 0.8f));
    // The cap follows the stalk to hide its upper rows, and the spots follow the cap.
    P::ellipse(img, 7, 6, 6, 4, rgb(0.78f, 0.22f, 0.25f));
    for (auto [x, y] : {std::pair{5, 4}, std::pair{9, 5}, std::pair{7, 3}})
        P::pixel(img, x, y, rgb(1, 0.95f, 0.9f));
    return img;
}

// Built from back to front. The stone front hides the feet of the posts, the rim and water lie
// over the stone, and the roof comes last to cover the tops of the posts, which start at row 6,
// and of the rope, which starts at row 7.
Image well() {
    Image img(28, 34);
    const Color wood = rgb(0.42f, 0.27f, 0.16f);
    P::rect(img, 5, 6, 2, 16, wood);
    P::rect(img, 21, 6, 2, 16, wood);
    P::rect(img, 4, 19, 20, 13, rgb(0.58f, 0.58f, 0.62f));
    P::rect(img, 4, 23, 20, 1, rgb(0.42f, 0.42f, 0.46f));
    P::rect(img, 4, 27, 20, 1, rgb(0.42f, 0.42f, 0.46f));
    P::ellipse(img, 14, 19.5, 10, 3, rgb(0.66f, 0.66f, 0.7f));
    P::ellipse(img, 14, 19.5, 7.5, 2, rgb(0.15f, 0.22f, 0.35f));
    P::line(img, 14, 7, 14, 17, rgb(0.75f, 0.7f, 0.6f));
    P::polygon(img, {{1, 9}, {27, 9}, {14, 1}}, rgb(0.72f, 0.3f, 0.22f));
    return img;
}

Image lamp() {
    Image img(10, 30);
    P::rect(img, 4, 9, 2, 19, rgb(0.22f, 0.2f, 0.24f));
    P::rect(img, 2, 26, 6, 3, rgb(0.3f, 0.28f, 0.32f));
    P::rect(img, 2, 3, 6, 7, rgb(0.22f, 0.2f, 0.24f));
    // One pixel smaller than the head on each side, so the dark frame stays visible around the
    // light.
    P::rect(img, 3, 4, 4, 5, rgb(1.0f, 0.88f, 0.45f));
    P::pixel(img, 4, 5, rgb(1, 1, 0.85f));
    return img;
}

Image stall() {
    Image img(52, 40);
    const Color wood = rgb(0.5f, 0.33f, 0.19f);
    P::rect(img, 4, 14, 2, 22, wood);
    P::rect(img, 46, 14, 2, 22, wood);
    P::rect(img, 2, 24, 48, 10, rgb(0.62f, 0.42f, 0.24f));
    P::rect(img, 2, 24, 48, 2, rgb(0.72f, 0.52f, 0.3f));
    const Color goods[] = {rgb(0.9f, 0.25f, 0.25f), rgb(0.3f, 0.5f, 0.95f), rgb(0.95f, 0.8f, 0.3f),
                           rgb(0.4f, 0.8f, 0.4f)};
    // Shows the four colours twice. The centres run from 7 to 44.1, within the counter, and the
    // lowest filled row is 23, right above the counter's top at 24.
    for (int i = 0; i < 8; ++i) P::ellipse(img, 7 + 5.3 * i, 22, 2.2, 2.2, goods[i % 4]);
    const Color red = rgb(0.82f, 0.24f, 0.24f), cream = rgb(0.96f, 0.94f, 0.9f);
    // Six stripes of 8 pixels cover x = 2 to 49, the width of the counter.
    for (int i = 0; i < 6; ++i) P::rect(img, 2 + 8 * i, 4, 8, 11, i % 2 == 0 ? red : cream);
    // Each scallop is centred on the lower edge of its stripe (4 + 11 = 15) and is just as wide.
    // Its lower half hangs down to row 16, and it needs the same i % 2 test to match the stripe's
    // colour.
    for (int i = 0; i < 6; ++i) P::ellipse(img, 6 + 8 * i, 15, 4, 2, i % 2 == 0 ? red : cream);
    return img;
}

constexpr Color FENCE_WOOD = rgb(0.6f, 0.42f, 0.25f);

// The rails run over the full width of 16, one tile, so pieces placed side by side join. With no
// empty pixel at either end, outline() can't draw a line across the joint.
Image fence_h() {
    Image img(16, 14);
    P::rect(img, 0, 4, 16, 2, FENCE_WOOD);
    P::rect(img, 0, 9, 16, 2, FENCE_WOOD);
    P::rect(img, 6, 1, 3, 12, FENCE_WOOD.darken(0.15f));
    P::pixel(img, 6, 1, FENCE_WOOD.lighten(0.2f));
    return img;
}

// The post has the same columns, 6 to 8, as in fence_h(). It starts at row 0, so no outline closes
// its top, while row 17 is left free for one below.
Image fence_v() {
    Image img(16, 18);
    P::rect(img, 6, 0, 3, 17, FENCE_WOOD.darken(0.15f));
    P::rect(img, 7, 0, 1, 17, FENCE_WOOD);
    return img;
}

Image fountain() {
    Image img(38, 34);
    const Color stone = rgb(0.66f, 0.66f, 0.7f), water = rgb(0.35f, 0.62f, 0.92f);
    P::ellipse(img, 19, 24, 17, 8.5, stone.darken(0.15f));
    P::ellipse(img, 19, 23, 16, 7, stone);
    P::ellipse(img, 19, 22.5, 13, 5, water);
    P::ellipse(img, 15, 21.5, 5, 1.5, rgb(0.65f, 0.85f, 1.0f));
    // The column comes after the basin's water so that it stands in it, and before the upper bowl,
    // which covers its top.
    P::rect(img, 17, 8, 4, 14, stone);
    P::ellipse(img, 19, 8, 6, 2.5, stone);
    P::ellipse(img, 19, 7.5, 4.5, 1.6, water);
    // The drops at (12, 12), (26, 13) and (19, 3) lie on empty pixels, so outline() later puts
    // four dark pixels around each.
    for (auto [x, y] :
         {std::pair{12, 12}, std::pair{26, 13}, std::pair{10, 16}, std::pair{28, 17}, std::pair{19, 3}}) {
        P::pixel(img, x, y, rgb(0.75f, 0.9f, 1.0f));
    }
    return img;
}

Image sign() {
    Image img(16, 18);
    const Color board = rgb(0.66f, 0.46f, 0.26f);
    P::rect(img, 7, 8, 2, 9, rgb(0.42f, 0.27f, 0.16f));
    P::rect(img, 1, 2, 14, 8, board);
    P::rect(img, 3, 4, 8, 1, rgb(0.35f, 0.22f, 0.12f));
    P::rect(img, 3, 6, 10, 1, rgb(0.35f, 0.22f, 0.12f));
    // The tip reaches x = 16, the image's edge, so only column 15 is drawn: the pixels whose
    // centres fall inside are rows 4 to 7.
    P::polygon(img, {{15, 2}, {15, 10}, {16, 6}}, board);
    return img;
}

}  // namespace

// `known` is an output that draw() relies on to tell a prop from an unknown name. The outline is
// added here once for all props, so the functions above leave it out.
Image PixelArt::draw_prop(std::string_view name, const PixelTheme& theme, bool& known) {
    known = true;
    Image img;
    if (name == "tree_round")
        img = tree_round(theme);
    else if (name == "tree_pine")
        img = tree_pine(theme);
    else if (name == "bush")
        img = bush(theme);
    else if (name == "rock")
        img = rock();
    else if (name == "stump")
        img = stump();
    else if (name == "crystal")
        img = crystal();
    else if (name == "mushroom_deco")
        img = mushroom_deco();
    else if (name == "well")
        img = well();
    else if (name == "lamp")
        img = lamp();
    else if (name == "stall")
        img = stall();
    else if (name == "fence_h")
        img = fence_h();
    else if (name == "fence_v")
        img = fence_v();
    else if (name == "fountain")
        img = fountain();
    else if (name == "sign")
        img = sign();
    else {
        known = false;
        return img;
    }
    outline(img);
    return img;
}

// Any roof name other than "blue" and "green" gives the red roof. The parts are painted from back
// to front: chimney, walls, timber, door, windows, base, then the roof, which covers the chimney's
// foot and the top of the walls.
Image PixelArt::draw_house(std::string_view roof_name) {
    Color roof = rgb(0.74f, 0.29f, 0.23f);
    if (roof_name == "blue") roof = rgb(0.29f, 0.42f, 0.72f);
    if (roof_name == "green") roof = rgb(0.31f, 0.56f, 0.33f);
    const Color wood = rgb(0.42f, 0.27f, 0.16f);
    Image img(68, 64);
    rect(img, 48, 4, 7, 16, rgb(0.55f, 0.53f, 0.55f));
    rect(img, 47, 3, 9, 3, rgb(0.4f, 0.38f, 0.4f));
    rect(img, 4, 32, 60, 29, rgb(0.9f, 0.82f, 0.66f));
    for (int x : {4, 22, 44, 62}) rect(img, x, 32, 2, 29, wood);
    rect(img, 4, 46, 60, 2, wood);
    // Painted after the beam at row 46, so the beam stops at the door on both sides.
    rect(img, 28, 42, 12, 19, rgb(0.48f, 0.3f, 0.17f));
    rect(img, 28, 42, 12, 1, wood);
    rect(img, 33, 42, 1, 19, rgb(0.38f, 0.23f, 0.13f));
    pixel(img, 37, 52, rgb(0.95f, 0.8f, 0.3f));
    // The two x values mirror each other in the 68 pixel width: the windows cover 9 to 17 and 50
    // to 58, each between two posts.
    for (int wx : {9, 50}) {
        rect(img, wx, 36, 9, 8, rgb(0.62f, 0.82f, 0.96f));
        rect(img, wx + 4, 36, 1, 8, wood);
        rect(img, wx, 39, 9, 1, wood);
        rect(img, wx + 1, 37, 2, 1, rgb(0.9f, 0.97f, 1.0f));
    }
    rect(img, 3, 60, 62, 3, rgb(0.5f, 0.5f, 0.52f));
    polygon(img, {{0, 35}, {68, 35}, {56, 8}, {12, 8}}, roof);
    const Color shingle = roof.darken(0.22f);
    const auto roof8 = roof.to_rgba8();
    for (int y : {11, 15, 19, 23, 27, 31}) {
        for (int x = 0; x < img.width(); ++x) {
            // Recolours only pixels that still have the plain roof colour, so the rows end at the
            // slopes without computing them: row 11 runs from x = 10 to 57. The comparison uses
            // 8-bit values because that avoids comparing floats after storage.
            if (img.rgba8(x, y) == roof8) pixel(img, x, y, shingle);
        }
    }
    rect(img, 12, 7, 44, 2, roof.darken(0.35f));
    polygon(img, {{12, 9}, {3, 33}, {8, 33}, {15, 9}}, roof.lighten(0.15f));
    outline(img);
    return img;
}

}  // namespace lomavia
