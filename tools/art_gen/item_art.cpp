/*
 * Draws the item pictures and skill icons in code and hands each one to an AssetWriter as a PNG.
 * write_item_art is the way in: it makes the currency, stone and chest pictures, then runs
 * skill_icons. Icons go through icon(), which lends a drawing lambda a Pen on a fresh image and
 * outlines the result, while chest() does the same at a size of its own. The shape helpers paint
 * only through the Pen they are given and share nothing but the colour constants. Later shapes
 * cover earlier ones, so the order of calls inside a drawing is its layering.
 */
#include "tools/art_gen/item_art.hpp"

#include <cmath>
#include <functional>
#include <string>

#include "tools/art_gen/pen.hpp"

namespace lomavia::art_gen {

namespace {

constexpr float kPi = 3.14159265f;
const Color kWhite{1, 1, 1};
const Color kGold{0.98f, 0.78f, 0.25f};
const Color kSteel{0.74f, 0.78f, 0.84f};
const Color kWood{0.58f, 0.4f, 0.24f};

// Coordinates in the drawing lambdas are pixels on a 16 by 16 grid, since the pen scale is 1. The
// outline comes last because it is worked out from the finished silhouette; anything drawn after
// it would have no edge.
Image icon(const std::function<void(Pen&)>& draw) {
    Image img(16, 16);
    Pen p(img, 1.0f);
    draw(p);
    outline(img);
    return img;
}

// A coin lying flat: its rim shows under the face.
void flat_coin(Pen& p, float x, float y) {
    Ramp g = ramp(kGold);
    // The dark oval sits 0.8 lower than the face, so once the face covers it only a thin crescent
    // is left below as the rim.
    p.oval(x, y + 0.8f, 3.2f, 1.6f, g.dark);
    p.oval(x, y, 3.2f, 1.6f, g.base);
    p.oval(x - 0.4f, y - 0.2f, 1.8f, 0.7f, g.light);
}

// A coin standing up, face on.
void coin_face(Pen& p, float x, float y) {
    Ramp g = ramp(kGold);
    p.ball(x, y, 2.8f, 2.8f, g);
    p.oval(x, y, 1.6f, 1.6f, g.shade);
    p.oval(x - 0.2f, y - 0.2f, 1.0f, 1.0f, g.base);
    p.dot(x - 1.8f, y - 1.8f, kWhite);
}

// (cx, cy) is the middle, w the half width and h the half height. With 8, 8, 4.6 and 6 the tip is
// at y 2, the widest points are at y 6.2 and x 3.4 and 12.6, and the flat bottom is at y 14.
void gem(Pen& p, float cx, float cy, float w, float h, Color c) {
    Ramp r = ramp(c);
    // The whole silhouette goes down first in the shade tone. The facets below cover parts of it,
    // and what stays visible is the lower left facet, so no separate polygon is needed for that
    // one.
    p.poly({{cx, cy - h},
            {cx + w, cy - h * 0.3f},
            {cx + w * 0.6f, cy + h},
            {cx - w * 0.6f, cy + h},
            {cx - w, cy - h * 0.3f}},
           r.shade);
    p.poly({{cx, cy - h}, {cx + w * 0.4f, cy - h * 0.3f}, {cx, cy + h}, {cx - w * 0.4f, cy - h * 0.3f}},
           r.base);
    p.poly({{cx - w, cy - h * 0.3f}, {cx, cy - h}, {cx - w * 0.4f, cy - h * 0.3f}}, r.light);
    p.poly({{cx + w * 0.4f, cy - h * 0.3f}, {cx + w, cy - h * 0.3f}, {cx + w * 0.6f, cy + h}, {cx, cy + h}},
           r.dark);
    p.dot(cx - w * 0.5f, cy - h * 0.45f, kWhite);
}

// (x, y) is where head meets shaft, not the centre: the tip is 3 above it and the foot 2.6 below.
void arrow_up(Pen& p, float x, float y, Color c) {
    p.poly({{x, y - 3.0f},
            {x + 2.6f, y},
            {x + 1.0f, y},
            {x + 1.0f, y + 2.6f},
            {x - 1.0f, y + 2.6f},
            {x - 1.0f, y},
            {x - 2.6f, y}},
           c);
}

// The blade runs from the hilt at (x0, y0) to the point at (x1, y1). The two must differ, because
// the guard's direction is divided by the blade length.
void sword(Pen& p, float x0, float y0, float x1, float y1, Color blade) {
    p.limb(x0, y0, x1, y1, 1.6f, blade);
    p.limb(x0 + 0.6f, y0 - 0.6f, x1, y1, 0.6f, blade.lighten(0.4f));
    float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    // Unit vector at right angles to the blade. The guard extends 2.4 along it to both sides, so
    // it stays square to the blade at any angle.
    float nx = -dy / len, ny = dx / len;
    float gx = x0 + dx * 0.08f, gy = y0 + dy * 0.08f;
    p.limb(gx - nx * 2.4f, gy - ny * 2.4f, gx + nx * 2.4f, gy + ny * 2.4f, 1.2f, kGold);
    // The grip continues backwards past the start by 18% of the blade, so leave room behind (x0,
    // y0). A blade from (3, 13) to (12.5, 3.5) has its grip end near (1.3, 14.7).
    p.limb(x0, y0, x0 - dx * 0.18f, y0 - dy * 0.18f, 1.3f, kWood);
}

// Fixed to the 16-pixel grid and meant as a base layer. The face is inset about 1.5 from the rim
// polygon, and that margin is the visible rim; emblems are drawn by the caller afterwards.
void shield(Pen& p, Color face, Color rim) {
    p.poly({{2.5f, 2.5f}, {13.5f, 2.5f}, {13.0f, 8.5f}, {8.0f, 14.0f}, {3.0f, 8.5f}}, ramp(rim).base);
    p.shaded_poly({{4.0f, 4.0f}, {12.0f, 4.0f}, {11.6f, 8.2f}, {8.0f, 12.2f}, {4.4f, 8.2f}}, ramp(face));
}

void orb(Pen& p, Color c) {
    // The glow goes down before the ball, so it shows only as a halo between radius 5 and 7.5.
    p.glow(8.0f, 8.0f, 7.5f, c.with_alpha(0.6f));
    p.ball(8.0f, 8.0f, 5.0f, 5.0f, ramp(c));
    p.oval(6.3f, 6.0f, 1.6f, 1.1f, kWhite.with_alpha(0.9f));
}

void skill_icons(AssetWriter& out) {
    const std::string dir = "ninja_adventure/icons/";
    // The name becomes the file name as it stands, so changing one changes the path that is
    // written. Capturing by reference is fine here because each call finishes before skill_icons
    // returns.
    auto put_icon = [&](const char* name, const std::function<void(Pen&)>& draw) {
        out.png(dir + name + ".png", icon(draw), Review::item);
    };
    put_icon("Explosion", [](Pen& p) {
        // Eight rays, 45 degrees apart. Each is a triangle with its base at radius 3 and its tip
        // at 7.4, which keeps the tips within the 16-pixel image (8 + 7.4 = 15.4). The ball of
        // radius 4 then hides the bases.
        for (int i = 0; i < 8; ++i) {
            float a = i * kPi / 4.0f;
            p.poly({{8.0f + std::cos(a - 0.3f) * 3.0f, 8.0f + std::sin(a - 0.3f) * 3.0f},
                    {8.0f + std::cos(a) * 7.4f, 8.0f + std::sin(a) * 7.4f},
                    {8.0f + std::cos(a + 0.3f) * 3.0f, 8.0f + std::sin(a + 0.3f) * 3.0f}},
                   rgb(245, 120, 40));
        }
        p.ball(8.0f, 8.0f, 4.0f, 4.0f, ramp(rgb(255, 200, 70)));
        p.oval(8.0f, 8.0f, 1.8f, 1.8f, rgb(255, 250, 220));
    });
    put_icon("Vision", [](Pen& p) {
        p.poly({{1.0f, 8.0f}, {5.0f, 4.0f}, {11.0f, 4.0f}, {15.0f, 8.0f}, {11.0f, 12.0f}, {5.0f, 12.0f}},
               rgb(240, 240, 250));
        p.ball(8.0f, 8.0f, 3.2f, 3.2f, ramp(rgb(140, 90, 220)));
        p.oval(8.0f, 8.0f, 1.3f, 1.3f, rgb(30, 20, 40));
        p.dot(6.5f, 6.5f, kWhite);
    });
    put_icon("OrbLight", [](Pen& p) { orb(p, rgb(255, 230, 120)); });
    put_icon("OrbWater", [](Pen& p) { orb(p, rgb(80, 150, 240)); });
    put_icon("Rain", [](Pen& p) {
        for (int i = 0; i < 3; ++i) {
            // The middle arrow hangs 3 lower: the starts are (3.5, 2), (8, 5) and (12.5, 2). Its
            // head reaches y 15.6, so there is no room to move it further down.
            float x = 3.5f + i * 4.5f, y = 2.0f + (i % 2) * 3.0f;
            p.limb(x, y, x - 1.5f, y + 8.0f, 0.9f, kWood);
            p.poly({{x - 2.0f, y + 8.0f}, {x - 0.2f, y + 7.4f}, {x - 1.6f, y + 10.6f}}, kSteel);
            p.limb(x - 0.2f, y, x + 0.8f, y - 1.2f, 0.8f, rgb(240, 240, 250));
        }
    });
    put_icon("DefenseUpgrade", [](Pen& p) {
        shield(p, rgb(80, 140, 220), kSteel);
        arrow_up(p, 8.0f, 7.6f, rgb(120, 240, 120));
    });
    put_icon("item_Guard", [](Pen& p) {
        shield(p, rgb(200, 60, 60), kGold);
        p.limb(8.0f, 4.5f, 8.0f, 11.0f, 1.2f, kGold);
        p.limb(5.0f, 7.0f, 11.0f, 7.0f, 1.2f, kGold);
    });
    put_icon("RockSpike", [](Pen& p) {
        Ramp r = ramp(rgb(150, 130, 110));
        // The spikes stand on a common base line at y 14.5 and overlap, each one covering part of
        // the spike to its left.
        p.shaded_poly({{1.5f, 14.5f}, {5.0f, 3.0f}, {8.0f, 14.5f}}, r);
        p.shaded_poly({{6.0f, 14.5f}, {10.0f, 1.0f}, {13.5f, 14.5f}}, r);
        p.shaded_poly({{10.5f, 14.5f}, {13.0f, 7.0f}, {15.0f, 14.5f}}, r);
    });
    put_icon("Cut", [](Pen& p) {
        for (int i = 0; i < 3; ++i) {
            float o = i * 3.5f;
            p.limb(2.0f + o, 13.0f, 8.0f + o, 2.0f, 1.3f, rgb(240, 245, 255));
            p.limb(2.6f + o, 13.0f, 8.4f + o, 2.6f, 0.5f, rgb(140, 200, 255));
        }
    });
    put_icon("item_Arrow", [](Pen& p) {
        p.limb(2.5f, 13.5f, 12.0f, 4.0f, 1.0f, kWood);
        p.poly({{14.5f, 1.5f}, {10.0f, 3.4f}, {12.6f, 6.0f}}, kSteel);
        // The two feathers meet at (4.4, 11.6), a point close to the shaft, so they read as one
        // tail split by it.
        p.poly({{2.0f, 11.0f}, {4.4f, 11.6f}, {2.6f, 14.6f}}, rgb(230, 80, 70));
        p.poly({{5.0f, 14.0f}, {4.4f, 11.6f}, {1.4f, 13.4f}}, rgb(230, 80, 70));
    });
    put_icon("Fireball", [](Pen& p) {
        // The tail comes first so that the ball hides its wide end.
        p.poly({{9.0f, 5.0f}, {1.5f, 14.5f}, {12.0f, 8.0f}}, rgb(250, 170, 60));
        p.ball(10.0f, 6.5f, 4.0f, 4.0f, ramp(rgb(245, 110, 40)));
        p.oval(10.4f, 6.0f, 2.0f, 2.0f, rgb(255, 235, 150));
    });
    put_icon("AttackUpgrade", [](Pen& p) {
        sword(p, 3.0f, 13.0f, 12.5f, 3.5f, kSteel);
        arrow_up(p, 12.0f, 11.0f, rgb(250, 120, 80));
    });
    put_icon("Heal", [](Pen& p) {
        p.glow(8.0f, 8.0f, 7.5f, rgb(120, 255, 140).with_alpha(0.5f));
        // Both dark bars come before both light ones. Drawn bar by bar, the dark crossbar would
        // cut through the light upright. The light bars are inset by 1 on every side, which leaves
        // a dark border around the cross.
        p.box(6.0f, 2.0f, 4.0f, 12.0f, rgb(90, 210, 100));
        p.box(2.0f, 6.0f, 12.0f, 4.0f, rgb(90, 210, 100));
        p.box(7.0f, 3.0f, 2.0f, 10.0f, rgb(170, 255, 170));
        p.box(3.0f, 7.0f, 10.0f, 2.0f, rgb(170, 255, 170));
    });
    put_icon("BookIce", [](Pen& p) {
        p.shaded_poly({{3.0f, 2.0f}, {13.0f, 2.0f}, {13.0f, 14.0f}, {3.0f, 14.0f}}, ramp(rgb(70, 120, 200)));
        p.box(3.0f, 2.0f, 1.5f, 12.0f, rgb(40, 70, 140));
        p.box(4.5f, 13.0f, 8.5f, 1.0f, rgb(240, 240, 230));
        // Each stroke passes right through the centre, so three of them at 60-degree steps make a
        // six-armed flake.
        for (int i = 0; i < 3; ++i) {
            float a = i * kPi / 3.0f;
            p.limb(8.5f - std::cos(a) * 3.2f, 7.5f - std::sin(a) * 3.2f, 8.5f + std::cos(a) * 3.2f,
                   7.5f + std::sin(a) * 3.2f, 0.8f, rgb(220, 245, 255));
        }
    });
    put_icon("Counter", [](Pen& p) {
        sword(p, 2.5f, 13.5f, 13.0f, 3.0f, kSteel);
        sword(p, 13.5f, 13.5f, 3.0f, 3.0f, kSteel.lerp(rgb(255, 200, 120), 0.3f));
    });
    put_icon("MagicWeapon", [](Pen& p) {
        p.glow(8.0f, 8.0f, 7.5f, rgb(180, 120, 255).with_alpha(0.6f));
        sword(p, 3.0f, 13.0f, 13.0f, 3.0f, rgb(200, 170, 255));
        p.dot(12.0f, 2.0f, kWhite);
        p.dot(3.0f, 5.0f, rgb(230, 210, 255));
    });
    put_icon("Upgrade", [](Pen& p) {
        p.poly({{8.0f, 1.0f},
                {14.5f, 8.0f},
                {10.5f, 8.0f},
                {10.5f, 14.5f},
                {5.5f, 14.5f},
                {5.5f, 8.0f},
                {1.5f, 8.0f}},
               rgb(250, 200, 60));
        // Covers only the right half of the arrow, from x 8 outwards, to light it from one side.
        p.poly({{8.0f, 2.8f}, {12.4f, 7.4f}, {9.6f, 7.4f}, {9.6f, 13.6f}, {8.0f, 13.6f}}, rgb(255, 235, 150));
    });
    put_icon("item_Shuriken", [](Pen& p) {
        for (int i = 0; i < 4; ++i) {
            // Blades a quarter turn apart, the whole star turned by 0.3 radians. The base corners
            // lie at +1.2 and -0.6 radians from the tip, and this uneven spread makes the blades
            // look swept. They sit at radius 2, under the hub of radius 2.2.
            float a = i * kPi / 2.0f + 0.3f;
            p.poly({{8.0f + std::cos(a + 1.2f) * 2.0f, 8.0f + std::sin(a + 1.2f) * 2.0f},
                    {8.0f + std::cos(a) * 7.2f, 8.0f + std::sin(a) * 7.2f},
                    {8.0f + std::cos(a - 0.6f) * 2.0f, 8.0f + std::sin(a - 0.6f) * 2.0f}},
                   kSteel);
        }
        p.ball(8.0f, 8.0f, 2.2f, 2.2f, ramp(rgb(120, 125, 135)));
        p.oval(8.0f, 8.0f, 0.8f, 0.8f, rgb(40, 40, 50));
    });
}

// Both sizes use the same 16-unit coordinates, and the pen scale k stretches them: size 24 gives
// 1.5. The big flag changes only the colours, so the caller has to pass a matching size.
Image chest(int size, bool big, bool open) {
    Image img(size, size);
    float k = static_cast<float>(size) / 16.0f;
    Pen p(img, k);
    Ramp wood = ramp(big ? rgb(150, 60, 50) : rgb(160, 105, 60));
    Ramp band = ramp(big ? kGold : rgb(170, 170, 180));
    // body
    p.shaded_poly({{2.0f, 7.5f}, {14.0f, 7.5f}, {14.0f, 14.5f}, {2.0f, 14.5f}}, wood);
    p.box(2.0f, 13.5f, 12.0f, 1.0f, wood.dark);
    p.box(3.5f, 7.5f, 1.2f, 7.0f, band.base);
    p.box(11.3f, 7.5f, 1.2f, 7.0f, band.base);
    if (!open) {
        // The lid overlaps the top of the body, so it must follow it. The seam, straps, latch and
        // keyhole are then laid over the lid in that order.
        p.ball(8.0f, 7.0f, 6.2f, 3.6f, wood);
        p.box(1.8f, 7.0f, 12.4f, 1.2f, band.shade);
        p.box(3.5f, 3.6f, 1.2f, 4.0f, band.base);
        p.box(11.3f, 3.6f, 1.2f, 4.0f, band.base);
        p.box(6.8f, 7.2f, 2.4f, 2.8f, band.light);
        p.dot(7.6f, 8.4f, rgb(40, 30, 30));
    } else {
        // the lid swung back showing its inside, the box open and glinting
        p.poly({{2.5f, 7.0f}, {13.5f, 7.0f}, {12.5f, 1.5f}, {3.5f, 1.5f}}, wood.shade);
        p.poly({{3.5f, 6.5f}, {12.5f, 6.5f}, {11.8f, 2.5f}, {4.2f, 2.5f}}, wood.dark);
        p.box(3.5f, 1.5f, 9.0f, 1.0f, band.base);
        // The dark opening comes next, then the loot inside it, then the front wall again from y
        // 8.6 down. The wall hides the lower edge of the loot, which makes it seem to lie in the
        // box.
        p.box(2.2f, 6.8f, 11.6f, 2.4f, rgb(40, 25, 25));
        Ramp loot = ramp(big ? kGold : rgb(200, 200, 210));
        p.ball(6.0f, 8.0f, 2.0f, 1.1f, loot);
        p.ball(9.8f, 7.8f, 2.2f, 1.2f, loot);
        p.dot(7.6f, 6.8f, kWhite);
        p.shaded_poly({{2.0f, 8.6f}, {14.0f, 8.6f}, {14.0f, 14.5f}, {2.0f, 14.5f}}, wood);
        p.box(2.0f, 13.5f, 12.0f, 1.0f, wood.dark);
        // The redrawn wall has covered the straps, so they are repeated here, shortened to start
        // at its new top edge (8.6 + 5.9 = 14.5).
        p.box(3.5f, 8.6f, 1.2f, 5.9f, band.base);
        p.box(11.3f, 8.6f, 1.2f, 5.9f, band.base);
        p.box(6.8f, 8.6f, 2.4f, 1.8f, band.light);
    }
    outline(img);
    return img;
}

}  // namespace

void write_item_art(AssetWriter& out) {
    const std::string dir = "ninja_adventure/items/";
    out.png(dir + "gold.png", icon([](Pen& p) {
                // Stacked from the bottom up, at y 12.5, 10.5, 8.5 and 6.5, so each coin covers
                // the back of the one below and leaves its rim showing.
                for (int i = 0; i < 4; ++i) flat_coin(p, 5.5f, 12.5f - i * 2.0f);
                flat_coin(p, 11.0f, 13.0f);
                coin_face(p, 11.0f, 8.5f);
            }),
            Review::item);
    out.png(dir + "soul_stone.png", icon([](Pen& p) {
                p.glow(8.0f, 8.0f, 7.5f, rgb(190, 120, 255).with_alpha(0.55f));
                gem(p, 8.0f, 8.0f, 4.6f, 6.0f, rgb(160, 90, 230));
                p.dot(11.0f, 3.0f, rgb(240, 220, 255));
            }),
            Review::item);
    out.png(dir + "enhance_stone.png", icon([](Pen& p) {
                Ramp stone = ramp(rgb(120, 170, 200));
                p.shaded_poly(
                    {{3.0f, 9.0f}, {6.0f, 3.5f}, {11.0f, 3.0f}, {13.5f, 8.0f}, {11.5f, 13.5f}, {5.0f, 13.5f}},
                    stone);
                p.limb(6.5f, 10.5f, 8.5f, 6.0f, 0.9f, rgb(240, 250, 255));
                p.limb(8.5f, 6.0f, 10.0f, 9.5f, 0.9f, rgb(240, 250, 255));
                p.dot(12.5f, 2.0f, kWhite);
            }),
            Review::item);
    // Each chest picture is a strip of two square frames, closed on the left and open on the
    // right. The frames are outlined in chest() before they are joined, so an outline cannot spill
    // into the neighbouring frame.
    Image small(32, 16), big(48, 24);
    small.blit(chest(16, false, false), 0, 0);
    small.blit(chest(16, false, true), 16, 0);
    big.blit(chest(24, true, false), 0, 0);
    big.blit(chest(24, true, true), 24, 0);
    out.png(dir + "chest_small.png", small, Review::item);
    out.png(dir + "chest_big.png", big, Review::item);
    skill_icons(out);
}

}  // namespace lomavia::art_gen
