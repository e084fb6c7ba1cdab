/*
 * Paints three prop sheets and hands each to the asset writer. A prop is a small recipe drawn with
 * a Pen into a cell of its own by place(), which outlines it and copies it to a fixed rectangle of
 * the sheet. Helpers such as round_tree, pine and rock hold shapes that recur with other sizes and
 * colours. Within a recipe the order of the calls decides what hides what. The rectangles are a
 * contract with code that crops the sheets, as scene() in review_sheets.cpp does.
 */
#include "tools/art_gen/prop_sheets.hpp"

#include <cmath>
#include <functional>

#include "engine/core/rng.hpp"
#include "tools/art_gen/pen.hpp"
#include "tools/art_gen/tile_noise.hpp"

namespace lomavia::art_gen {

namespace {

const Color kWhite{1, 1, 1};
const Color kBark{0.45f, 0.3f, 0.18f};

// Draws a prop into a w x h cell, outlines it and places it on the sheet.
void place(Image& sheet, int x, int y, int w, int h, const std::function<void(Pen&, Image&)>& draw) {
    // Scale 1 makes a figure unit one pixel. Outlining before the blit keeps the outline inside
    // the cell, so a prop never marks its neighbours; a shape that touches the cell's edge gets no
    // outline there.
    Image cell(w, h);
    Pen p(cell, 1.0f);
    draw(p, cell);
    outline(cell);
    sheet.blit(cell, x, y);
}

// Leafy texture: dapples of light and shade over an opaque crown.
void dapple(Image& img, uint64_t seed, const Ramp& leaf, float amount) {
    engine::Rng rng(seed);
    // Tones are read from this untouched copy, so a dapple already written cannot change how a
    // later one is chosen.
    Image copy = img;
    // The count grows with the picture's area: a 32 x 32 cell with amount 0.08 gets 81 tries, and
    // those that land on transparent or dark leaf pixels are lost.
    for (int i = 0; i < static_cast<int>(img.width() * img.height() * amount); ++i) {
        int x = static_cast<int>(rng.randi_range(1, img.width() - 2)),
            y = static_cast<int>(rng.randi_range(1, img.height() - 2));
        auto c = copy.rgba8(x, y);
        if (c[3] < 255) continue;
        Color here = copy.get_pixel(x, y);
        // Only the light and base tones of this very ramp count as lit; other opaque colours,
        // apart from the ramp's dark, are overpainted with shade or dark.
        bool lit = here == leaf.light.with_alpha(1.0f) || here == leaf.base.with_alpha(1.0f);
        if (here == leaf.dark.with_alpha(1.0f)) continue;
        Color put = lit ? leaf.light : leaf.shade;
        if (rng.randf() < 0.5) put = lit ? leaf.base : leaf.dark;
        img.set_pixel(x, y, put);
        // This second pixel is not tested for being opaque, so dapples can roughen the crown's
        // right-hand edge before the outline follows it.
        img.set_pixel(x + 1, y, put);
    }
}

void trunk(Pen& p, float cx, float top, float bottom, float w) {
    Ramp bark = ramp(kBark);
    p.box(cx - w * 0.5f, top, w, bottom - top, bark.base);
    p.box(cx + w * 0.15f, top, w * 0.35f, bottom - top, bark.shade);
    p.box(cx - w * 0.5f - 1, bottom - 1.5f, w + 2, 1.5f, bark.shade);
}

// cy is the crown's centre and r its rough radius. The trunk ends at cy + r + trunk_h, so 12, 11
// and 8 put its foot at 31 in a 32-pixel cell, with one row left for the outline.
void round_tree(Pen& p, Image& img, float cx, float cy, float r, Color leaf, uint64_t seed, float trunk_h) {
    Ramp l = ramp(leaf);
    Ramp back = ramp(leaf.darken(0.18f));
    // The trunk starts inside the crown, which is drawn afterwards and hides its top.
    trunk(p, cx, cy + r * 0.5f, cy + r + trunk_h, std::max(3.0f, r * 0.3f));
    // a crown of leaf clumps: the back ones in shade, the front ones lit
    p.ball(cx, cy + r * 0.1f, r * 0.95f, r * 0.8f, back);
    struct Clump {
        float dx, dy, k;
    };
    static const Clump back_row[] = {{-0.55f, 0.15f, 0.5f}, {0.55f, 0.1f, 0.5f}, {0.0f, 0.35f, 0.55f}};
    static const Clump front_row[] = {
        {-0.35f, -0.3f, 0.5f}, {0.3f, -0.35f, 0.48f}, {-0.05f, -0.05f, 0.5f}, {0.0f, -0.6f, 0.4f}};
    for (const Clump& c : back_row) p.ball(cx + c.dx * r, cy + c.dy * r, c.k * r, c.k * r * 0.9f, back);
    for (const Clump& c : front_row) p.ball(cx + c.dx * r, cy + c.dy * r, c.k * r, c.k * r * 0.9f, l);
    dapple(img, seed, l, 0.08f);
}

void pine(Pen& p, Image& img, float cx, float base, float h, Color leaf, bool snow, uint64_t seed) {
    Ramp l = ramp(leaf);
    trunk(p, cx, base - 5, base, 3);
    for (int tier = 0; tier < 3; ++tier) {
        float top = base - h + tier * h * 0.24f;
        float bottom = top + h * 0.42f;
        float half = 5.0f + tier * 3.2f;
        p.shaded_poly({{cx, top}, {cx + half, bottom}, {cx - half, bottom}}, l);
        p.box(cx - half + 1, bottom - 1, half * 2 - 2, 1, l.dark);
        if (snow) {
            // The cap reaches 0.55 of the way down the tier, which is 0.231 h, and so ends just
            // above the next tier's tip at 0.24 h.
            p.poly({{cx, top},
                    {cx + half * 0.55f, top + (bottom - top) * 0.55f},
                    {cx - half * 0.55f, top + (bottom - top) * 0.5f}},
                   rgb(240, 246, 255));
            p.box(cx - half + 2, bottom - 2, half * 0.9f, 1, rgb(225, 235, 250));
        }
    }
    dapple(img, seed, l, 0.04f);
}

// w is half the width, since the stone runs from cx - w to cx + w, while h is the full height
// above base. The snow cap's peak stands half a unit higher than the stone, so it covers the
// topmost corner.
void rock(Pen& p, float cx, float base, float w, float h, Color c, bool snow_cap) {
    Ramp r = ramp(c);
    p.shaded_poly({{cx - w, base},
                   {cx - w * 0.85f, base - h * 0.6f},
                   {cx - w * 0.3f, base - h},
                   {cx + w * 0.45f, base - h * 0.9f},
                   {cx + w, base - h * 0.35f},
                   {cx + w * 0.9f, base}},
                  r);
    p.limb(cx - w * 0.2f, base - h * 0.75f, cx + w * 0.1f, base - h * 0.35f, 1.0f, r.shade);
    p.dot(cx - w * 0.45f, base - h * 0.7f, r.light);
    if (snow_cap)
        p.poly({{cx - w * 0.8f, base - h * 0.55f},
                {cx - w * 0.3f, base - h - 0.5f},
                {cx + w * 0.45f, base - h * 0.95f},
                {cx + w * 0.9f, base - h * 0.4f},
                {cx, base - h * 0.55f}},
               rgb(240, 246, 255));
}

void flower(Pen& p, Color petal, Color eye) {
    p.limb(8, 14.5f, 8, 9, 1.0f, rgb(70, 140, 60));
    p.poly({{8, 12}, {11, 10}, {9, 13}}, rgb(90, 170, 70));
    for (int i = 0; i < 5; ++i) {
        // Petals sit a fifth of a turn apart (1.2566 radians is 72 degrees), starting straight up
        // because y runs down: i = 0 gives the centre (8, 5.5). The eye comes last, over the inner
        // ends of the petals.
        float a = i * 1.2566f - 1.5708f;
        p.ball(8 + std::cos(a) * 2.0f, 7.5f + std::sin(a) * 2.0f, 1.5f, 1.5f, ramp(petal));
    }
    p.oval(8, 7.5f, 1.2f, 1.2f, eye);
}

// The last number given to a round tree or pine, and the one given to dapple, is a fixed seed, so
// the leaves come out the same on every run. Trees and rocks stand on 31 in a 32-pixel cell and on
// 47 in a 48-pixel one, which leaves the last row to the outline.
void nature(AssetWriter& out) {
    Image sheet(320, 336);
    place(sheet, 0, 0, 32, 32,
          [](Pen& p, Image& img) { pine(p, img, 16, 31, 28, rgb(120, 190, 80), false, 1); });
    place(sheet, 32, 0, 32, 32,
          [](Pen& p, Image& img) { pine(p, img, 16, 31, 30, rgb(45, 110, 70), false, 2); });
    place(sheet, 64, 0, 32, 32, [](Pen& p, Image&) {
        Ramp bark = ramp(rgb(110, 95, 85));
        p.limb(16, 31, 16, 10, 3.5f, bark.base);
        p.limb(17, 31, 17, 12, 1.2f, bark.shade);
        p.limb(16, 18, 8, 10, 2.0f, bark.base);
        p.limb(8, 10, 5, 5, 1.2f, bark.base);
        p.limb(16, 14, 24, 7, 2.0f, bark.base);
        p.limb(24, 7, 27, 3, 1.2f, bark.base);
        p.limb(16, 11, 15, 3, 1.5f, bark.base);
        p.limb(20, 10, 22, 12, 1.0f, bark.shade);
        p.box(12, 30, 9, 2, bark.dark);
    });
    place(sheet, 96, 0, 32, 32, [](Pen& p, Image& img) {
        Ramp bark = ramp(rgb(90, 70, 60));
        p.limb(16, 22, 7, 31, 2.0f, bark.base);
        p.limb(16, 22, 25, 31, 2.0f, bark.base);
        p.limb(16, 22, 16, 31, 2.5f, bark.shade);
        p.limb(15, 24, 15, 12, 4.0f, bark.base);
        Ramp l = ramp(rgb(80, 110, 70));
        p.ball(16, 10, 12, 8.5f, l);
        p.ball(9, 13, 5, 4, l);
        p.ball(23, 12, 5, 4, l);
        dapple(img, 4, l, 0.1f);
        // Three strands at x 8, 15 and 22, drawn after the dapples so that these cannot break them
        // up.
        for (int i = 0; i < 3; ++i) p.limb(8.0f + i * 7, 15, 8.0f + i * 7 + 1, 20, 1.0f, rgb(60, 90, 60));
    });
    place(sheet, 160, 0, 32, 32,
          [](Pen& p, Image& img) { pine(p, img, 16, 31, 30, rgb(60, 120, 100), true, 5); });
    place(sheet, 256, 0, 32, 32,
          [](Pen& p, Image& img) { round_tree(p, img, 16, 12, 11, rgb(70, 160, 70), 6, 8); });
    place(sheet, 48, 288, 48, 48,
          [](Pen& p, Image& img) { round_tree(p, img, 24, 18, 17, rgb(50, 130, 60), 7, 12); });
    place(sheet, 96, 288, 48, 48,
          [](Pen& p, Image& img) { round_tree(p, img, 24, 18, 17, rgb(225, 235, 248), 8, 12); });
    place(sheet, 144, 288, 48, 48,
          [](Pen& p, Image& img) { round_tree(p, img, 24, 18, 17, rgb(230, 130, 50), 9, 12); });
    place(sheet, 0, 160, 16, 16, [](Pen& p, Image& img) {
        Ramp l = ramp(rgb(80, 170, 70));
        p.ball(8, 10, 7, 5, l);
        p.ball(5, 9, 3.5f, 3.5f, l);
        p.ball(11, 8.5f, 3.5f, 3.5f, l);
        dapple(img, 10, l, 0.1f);
    });
    place(sheet, 16, 160, 16, 16, [](Pen& p, Image& img) {
        Ramp l = ramp(rgb(50, 120, 70));
        p.ball(8, 10, 7, 5, l);
        p.ball(6, 8, 4, 3.5f, l);
        dapple(img, 11, l, 0.1f);
        // Berries come after dapple, which would treat red as an unlit tone and paint leaf colours
        // over it.
        p.dot(5, 10, rgb(220, 50, 60));
        p.dot(10, 8, rgb(220, 50, 60));
        p.dot(9, 12, rgb(220, 50, 60));
    });
    place(sheet, 256, 128, 32, 32,
          [](Pen& p, Image&) { rock(p, 16, 31, 12, 16, rgb(150, 150, 158), false); });
    place(sheet, 208, 128, 32, 32, [](Pen& p, Image&) { rock(p, 16, 31, 12, 15, rgb(160, 115, 80), false); });
    place(sheet, 0, 192, 32, 32, [](Pen& p, Image&) {
        rock(p, 14, 31, 11, 14, rgb(80, 150, 150), false);
        p.poly({{20, 31}, {22, 18}, {25, 31}}, rgb(140, 230, 220));
    });
    place(sheet, 32, 192, 32, 32, [](Pen& p, Image&) { rock(p, 16, 31, 12, 15, rgb(130, 135, 150), true); });
    place(sheet, 192, 80, 64, 48, [](Pen& p, Image&) {
        rock(p, 22, 47, 16, 26, rgb(170, 120, 80), false);
        rock(p, 44, 47, 14, 20, rgb(150, 105, 70), false);
        rock(p, 32, 47, 8, 9, rgb(185, 135, 95), false);
    });
    place(sheet, 256, 80, 64, 48, [](Pen& p, Image&) {
        rock(p, 22, 47, 16, 24, rgb(140, 140, 150), false);
        rock(p, 44, 47, 14, 18, rgb(120, 122, 132), false);
        rock(p, 33, 47, 7, 8, rgb(160, 160, 168), false);
    });
    place(sheet, 0, 128, 32, 32, [](Pen& p, Image&) {
        Ramp bark = ramp(kBark);
        p.limb(7, 31, 10, 26, 2.0f, bark.shade);
        p.limb(25, 31, 22, 26, 2.0f, bark.shade);
        p.shaded_poly({{9, 31}, {9, 21}, {23, 21}, {23, 31}}, bark);
        // Flat ovals centred on the stump's top edge at y 21 give it a round cut face; each
        // smaller one leaves a ring of the one before.
        p.oval(16, 21, 7, 3, rgb(220, 180, 120));
        p.oval(16, 21, 4, 1.6f, rgb(190, 145, 95));
        p.oval(16, 21, 1.5f, 0.6f, rgb(220, 180, 120));
    });
    place(sheet, 112, 224, 32, 32, [](Pen& p, Image&) {
        Ramp c = ramp(rgb(170, 110, 230));
        p.shaded_poly({{10, 31}, {8, 16}, {13, 10}, {15, 31}}, c);
        p.shaded_poly({{14, 31}, {16, 4}, {20, 12}, {19, 31}}, c);
        p.shaded_poly({{18, 31}, {22, 14}, {25, 20}, {23, 31}}, c);
        p.limb(15.5f, 8, 16.5f, 24, 0.8f, rgb(240, 220, 255));
        Ramp l = ramp(rgb(60, 100, 80));
        // Drawn last to hide the feet of the three shards.
        p.ball(16, 30, 10, 2.5f, l);
    });
    place(sheet, 0, 176, 16, 16, [](Pen& p, Image&) { flower(p, rgb(255, 210, 60), rgb(200, 110, 40)); });
    place(sheet, 48, 176, 16, 16, [](Pen& p, Image&) { flower(p, rgb(230, 60, 70), rgb(255, 220, 100)); });
    place(sheet, 96, 176, 16, 16, [](Pen& p, Image&) { flower(p, rgb(250, 250, 250), rgb(255, 210, 80)); });
    out.png("ninja_adventure/tiles/TilesetNature.png", sheet, Review::tile);
}

// Fills a 64 x 48 cell, and only the roof colour varies between houses. Walls, timber, door and
// windows go first because the roof has to overlap the top of the wall.
void house(Pen& p, Color roof) {
    Ramp wall = ramp(rgb(235, 220, 190)), r = ramp(roof), wood = ramp(rgb(130, 90, 55)),
         stone = ramp(rgb(150, 145, 140));
    // stone footing and plaster walls
    p.box(3, 42, 58, 5, stone.base);
    p.box(3, 46, 58, 1, stone.shade);
    p.box(4, 22, 56, 21, wall.base);
    // The eave, drawn later, covers rows 24 and 25, so of this two-row shadow only row 26 stays
    // visible.
    p.box(4, 25, 56, 2, wall.shade);  // the eave's shadow
    p.box(55, 22, 5, 21, wall.shade);
    // timber frame
    p.box(4, 22, 2, 21, wood.base);
    p.box(58, 22, 2, 21, wood.shade);
    p.box(4, 31, 56, 1.5f, wood.base);
    // door and windows
    p.box(26, 31, 11, 12, wood.shade);
    p.box(27, 32, 9, 11, wood.base);
    p.box(31, 32, 1, 11, wood.dark);
    p.dot(34, 37, rgb(240, 200, 80));
    for (float wx : {10.0f, 44.0f}) {
        p.box(wx, 33, 10, 7, wood.base);
        p.box(wx + 1, 34, 8, 5, rgb(110, 170, 220));
        p.box(wx + 1, 34, 3, 2, rgb(200, 235, 255));
        p.box(wx + 4.5f, 34, 1, 5, wood.base);
        p.box(wx - 1, 40, 12, 1.5f, wood.shade);
    }
    // roof with shingle rows and a chimney
    p.box(46, 3, 6, 10, stone.base);
    // The roof, drawn next, hides the part of the chimney below y 6.
    p.box(45, 2, 8, 2, stone.shade);
    p.poly({{0, 25}, {8, 6}, {56, 6}, {64, 25}}, r.base);
    p.poly({{6.5f, 9.5f}, {8, 6}, {56, 6}, {57.5f, 9.5f}}, r.light);
    p.poly({{1.5f, 21.5f}, {62.5f, 21.5f}, {64, 25}, {0, 25}}, r.shade);
    // shingle courses with staggered joints
    for (int row = 0; row < 4; ++row) {
        float y = 9.5f + row * 4.0f;
        // The roof narrows by 8 units on each side between y 25 and y 6, a rise of 19. At y 9.5
        // the inset is 8 - 3.5 * 8 / 19 = 6.53, so the course ends on the slope.
        float inset = 8.0f - (y - 6.0f) * 8.0f / 19.0f;
        p.box(inset, y, 64 - 2 * inset, 1.0f, r.shade);
        // Joints stand 6 units apart and odd rows start 3 units later, half a step, which staggers
        // them.
        for (float x = inset + 2.0f + (row % 2) * 3.0f; x < 62 - inset; x += 6.0f)
            p.box(x, y - 3.0f, 1.0f, 3.0f, r.shade);
    }
    p.box(8, 5, 48, 1.5f, r.dark);
    p.box(0, 24, 64, 1.5f, r.dark);
}

void houses(AssetWriter& out) {
    Image sheet(256, 128);
    place(sheet, 0, 0, 64, 48, [](Pen& p, Image&) { house(p, rgb(70, 110, 200)); });
    place(sheet, 64, 0, 64, 48, [](Pen& p, Image&) { house(p, rgb(80, 160, 80)); });
    place(sheet, 192, 0, 64, 48, [](Pen& p, Image&) { house(p, rgb(200, 70, 55)); });
    Ramp wood = ramp(rgb(155, 110, 65));
    // The rails run over the cell's full width and so get no outline at its sides; copies laid
    // side by side join without a dark seam.
    place(sheet, 192, 112, 16, 16, [wood](Pen& p, Image&) {
        p.box(0, 5, 16, 2, wood.base);
        p.box(0, 10, 16, 2, wood.shade);
        p.box(6, 2, 3, 12, wood.base);
        p.dot(6, 2, wood.light);
        p.box(8, 2, 1, 12, wood.shade);
    });
    place(sheet, 176, 96, 16, 16, [wood](Pen& p, Image&) {
        p.box(6, 0, 3, 16, wood.base);
        p.box(8, 0, 1, 16, wood.shade);
        p.dot(6, 0, wood.light);
    });
    out.png("ninja_adventure/tiles/TilesetHouse.png", sheet, Review::tile);
}

void elements(AssetWriter& out) {
    Image sheet(128, 80);
    place(sheet, 96, 48, 16, 32, [](Pen& p, Image&) {
        Ramp iron = ramp(rgb(70, 70, 85));
        p.box(6, 10, 3, 21, iron.base);
        p.box(8, 10, 1, 21, iron.shade);
        p.box(4, 29, 8, 3, iron.shade);
        p.box(3, 3, 10, 2, iron.base);
        p.poly({{4, 5}, {12, 5}, {11, 11}, {5, 11}}, rgb(255, 220, 120));
        p.box(7, 5, 2, 6, rgb(255, 250, 210));
        p.box(4, 11, 8, 1, iron.base);
        p.poly({{5, 3}, {8, 0}, {11, 3}}, iron.light);
    });
    place(sheet, 0, 48, 32, 32, [](Pen& p, Image&) {
        Ramp wood = ramp(rgb(150, 100, 60)), cloth = ramp(rgb(220, 70, 60));
        // The poles come first, so the counter crosses in front of them and the awning hides their
        // tops.
        p.limb(4, 10, 4, 27, 1.6f, wood.shade);
        p.limb(28, 10, 28, 27, 1.6f, wood.shade);
        p.shaded_poly({{2, 18}, {30, 18}, {30, 26}, {2, 26}}, wood);
        p.box(2, 18, 28, 1, wood.light);
        // wares on the counter
        p.ball(8, 16.5f, 2.5f, 2.0f, ramp(rgb(230, 80, 60)));
        p.ball(13, 16.5f, 2.5f, 2.0f, ramp(rgb(250, 190, 60)));
        p.ball(19, 16.5f, 2.5f, 2.0f, ramp(rgb(120, 190, 70)));
        p.box(23, 14, 5, 4, rgb(190, 150, 90));
        // striped awning
        p.poly({{0, 10}, {3, 3}, {29, 3}, {32, 10}}, cloth.base);
        // Stripes step 7 units at the top and 8 at the bottom to follow the slanted sides: the
        // first runs from 3-6.5 down to 2-6, the last from 24-27.5 down to 26-30.
        for (int i = 0; i < 4; ++i)
            p.poly({{3.0f + i * 7.0f, 3}, {6.5f + i * 7.0f, 3}, {6.0f + i * 8.0f, 10}, {2.0f + i * 8.0f, 10}},
                   rgb(250, 245, 235));
        p.box(0, 10, 32, 1.5f, cloth.dark);
        // wheels
        p.ball(8, 28, 3.5f, 3.5f, ramp(rgb(110, 75, 45)));
        p.ball(24, 28, 3.5f, 3.5f, ramp(rgb(110, 75, 45)));
        p.dot(7.5f, 27.5f, rgb(60, 40, 30));
        p.dot(23.5f, 27.5f, rgb(60, 40, 30));
    });
    out.png("ninja_adventure/tiles/TilesetElement.png", sheet, Review::tile);
}

}  // namespace

void write_prop_sheets(AssetWriter& out) {
    nature(out);
    houses(out);
    elements(out);
}

}  // namespace lomavia::art_gen
