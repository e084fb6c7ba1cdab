// The 16 x 16 item icons drawn by PixelArt.
#include <cmath>
#include <numbers>

#include "game/art/pixel_art.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Image;
using P = PixelArt;

constexpr Color rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}
constexpr Color STEEL = rgb(0.82f, 0.86f, 0.94f);
constexpr Color WOOD = rgb(0.55f, 0.36f, 0.2f);
constexpr Color GOLD = rgb(0.95f, 0.78f, 0.3f);
constexpr Color WHITE = rgb(1, 1, 1);

// Two diagonals side by side make a blade two pixels wide with a dark edge. The parts cross at (4,
// 11), which is steel, then gold, then wood, so the order decides that the grip lies on top.
void sword(Image& img) {
    P::line(img, 4, 11, 12, 3, STEEL);
    P::line(img, 5, 11, 13, 3, STEEL.darken(0.25f));
    P::line(img, 2, 9, 6, 13, GOLD);
    P::line(img, 2, 13, 4, 11, WOOD);
}

void bow(Image& img) {
    // Only the first entry has to name std::pair: the list's element type is deduced from it, and
    // the plain braces convert to it.
    for (auto [x, y] :
         {std::pair{5, 1}, {7, 2}, {9, 3}, {10, 5}, {11, 8}, {10, 11}, {9, 13}, {7, 14}, {5, 15}}) {
        P::rect(img, x, y, 2, 1, WOOD);
    }
    // The string comes after the limb and takes over its end pixels in column 5. The arrow comes
    // last and crosses both.
    P::line(img, 5, 1, 5, 15, rgb(0.95f, 0.95f, 0.9f));
    P::line(img, 3, 8, 13, 8, STEEL.darken(0.3f));
}

void staff(Image& img) {
    P::line(img, 3, 14, 10, 5, WOOD);
    P::line(img, 4, 14, 11, 5, WOOD.darken(0.2f));
    // Drawn after the shaft so that the orb covers its upper end.
    P::ellipse(img, 11.5, 4, 3, 3, rgb(0.4f, 0.65f, 1.0f));
    P::pixel(img, 10, 3, WHITE);
}

void shield(Image& img) {
    P::polygon(img, {{2, 2}, {14, 2}, {14, 9}, {8, 15}, {2, 9}}, rgb(0.42f, 0.48f, 0.62f));
    // Both bars stop one pixel short of the shield's sides, leaving a blue rim.
    P::rect(img, 7, 3, 2, 10, GOLD);
    P::rect(img, 3, 6, 10, 2, GOLD);
}

void helmet(Image& img) {
    P::ellipse(img, 8, 8, 6, 6, STEEL);
    P::rect(img, 2, 8, 12, 5, STEEL);
    P::rect(img, 4, 9, 8, 1, rgb(0.15f, 0.15f, 0.2f));
    P::rect(img, 7, 1, 2, 3, rgb(0.85f, 0.25f, 0.25f));
}

void armor(Image& img) {
    P::rect(img, 4, 4, 8, 10, STEEL);
    P::rect(img, 2, 4, 12, 3, STEEL.darken(0.15f));
    // Cuts the neck opening, so it must follow the two steel rects. The cleared pixels of row 4
    // border on steel, and the final outline darkens them.
    P::rect(img, 6, 3, 4, 2, P::CLEAR);
    P::rect(img, 4, 10, 8, 1, WOOD);
    P::rect(img, 7, 6, 2, 3, STEEL.lighten(0.3f));
}

void boots(Image& img) {
    P::rect(img, 4, 3, 5, 9, WOOD);
    P::rect(img, 4, 10, 9, 4, WOOD);
    P::rect(img, 4, 13, 9, 1, WOOD.darken(0.35f));
    P::rect(img, 4, 5, 5, 1, GOLD);
}

void ring(Image& img) {
    P::ellipse(img, 8, 9.5, 5.5, 5.5, GOLD);
    // The hole is cut with CLEAR and not painted, so the final outline also runs along the inside
    // of the band.
    P::ellipse(img, 8, 9.5, 3, 3, P::CLEAR);
    P::ellipse(img, 8, 4, 2.5, 2.5, rgb(0.9f, 0.2f, 0.35f));
    P::pixel(img, 7, 3, WHITE);
}

void mace(Image& img) {
    P::line(img, 3, 14, 9, 8, WOOD);
    P::line(img, 4, 14, 10, 8, WOOD.darken(0.2f));
    P::ellipse(img, 11, 5.5, 3.8, 3.8, STEEL.darken(0.15f));
    // Three spikes sit just outside the head. The left one, at (7, 5), falls on its rim and only
    // brightens it.
    for (auto [x, y] : {std::pair{11, 1}, {15, 5}, {7, 5}, {11, 9}}) P::pixel(img, x, y, STEEL);
}

void shoulders(Image& img) {
    P::ellipse(img, 4.5, 8, 3.8, 4, STEEL);
    P::ellipse(img, 11.5, 8, 3.8, 4, STEEL);
    P::rect(img, 4, 8, 8, 4, STEEL.darken(0.2f));
    P::rect(img, 3, 6, 2, 1, GOLD);
    P::rect(img, 11, 6, 2, 1, GOLD);
}

void gloves(Image& img) {
    P::rect(img, 4, 6, 8, 8, WOOD);
    P::rect(img, 4, 3, 2, 4, WOOD);
    P::rect(img, 7, 2, 2, 5, WOOD);
    P::rect(img, 10, 3, 2, 4, WOOD);
    P::rect(img, 4, 12, 8, 2, GOLD);
}

void tiara(Image& img) {
    P::rect(img, 2, 10, 12, 3, GOLD);
    // The points stand on y = 10, where the band begins. Their last filled row is 9 and the band's
    // first is 10, so they join without a gap.
    P::polygon(img, {{2, 10}, {4, 4}, {6, 10}}, GOLD);
    P::polygon(img, {{6, 10}, {8, 2}, {10, 10}}, GOLD);
    P::polygon(img, {{10, 10}, {12, 4}, {14, 10}}, GOLD);
    P::pixel(img, 8, 6, rgb(0.3f, 0.6f, 1.0f));
}

// Places nine beads on an arc from 18 to 162 degrees around (8, 3). With y pointing down, positive
// sines make the chain hang: i = 0 gives (14, 5), i = 4 gives (8, 9) and i = 8 gives (2, 5). The
// pendant then covers the lowest bead.
void necklace(Image& img) {
    for (int i = 0; i <= 8; ++i) {
        const double a = 0.1 * std::numbers::pi + 0.8 * std::numbers::pi * i / 8.0;
        P::pixel(img, static_cast<int>(std::round(8 + 6 * std::cos(a))),
                 static_cast<int>(std::round(3 + 6 * std::sin(a))), GOLD);
    }
    P::ellipse(img, 8, 11.5, 2.5, 3, rgb(0.3f, 0.8f, 0.6f));
    P::pixel(img, 7, 10, WHITE);
}

void bracelet(Image& img) {
    P::ellipse(img, 8, 8, 6, 4.5, GOLD);
    // Both ellipses share a centre and their radii differ by 2 each way, which sets the band's
    // width.
    P::ellipse(img, 8, 8, 4, 2.5, P::CLEAR);
    P::pixel(img, 8, 4, rgb(0.9f, 0.2f, 0.35f));
    P::pixel(img, 3, 8, rgb(0.3f, 0.6f, 1.0f));
}

// The liquid is smaller than the glass and sits half a pixel lower, so the glass shows thicker
// above it than below.
void potion(Image& img, Color liquid) {
    const Color glass = rgb(0.85f, 0.9f, 0.95f);
    P::rect(img, 6, 1, 4, 2, WOOD);
    P::rect(img, 6, 3, 4, 3, glass);
    P::ellipse(img, 8, 10, 5.5, 5, glass);
    P::ellipse(img, 8, 10.5, 4.5, 4, liquid);
    P::pixel(img, 6, 8, WHITE);
}

}  // namespace

// An unknown kind returns a blank image of the same 16 x 16 size. A new icon needs a function
// above and a branch here.
Image PixelArt::draw_icon(std::string_view kind) {
    Image img(16, 16);
    if (kind == "sword")
        sword(img);
    else if (kind == "bow")
        bow(img);
    else if (kind == "staff")
        staff(img);
    else if (kind == "shield")
        shield(img);
    else if (kind == "helmet")
        helmet(img);
    else if (kind == "armor")
        armor(img);
    else if (kind == "boots")
        boots(img);
    else if (kind == "ring")
        ring(img);
    else if (kind == "mace")
        mace(img);
    else if (kind == "shoulders")
        shoulders(img);
    else if (kind == "gloves")
        gloves(img);
    else if (kind == "tiara")
        tiara(img);
    else if (kind == "necklace")
        necklace(img);
    else if (kind == "bracelet")
        bracelet(img);
    else if (kind == "potion_hp")
        potion(img, rgb(0.9f, 0.2f, 0.25f));
    else if (kind == "potion_mp")
        potion(img, rgb(0.25f, 0.45f, 0.95f));
    else
        return img;
    // Has to come last: it looks at the finished alpha, so cut holes count as empty and later
    // parts would cover the line.
    outline(img);
    return img;
}

}  // namespace lomavia
