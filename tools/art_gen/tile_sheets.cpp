/*
 * Builds ground tiles as 16 x 16 grids of palette slots and gives them colours only when they are
 * painted, so one block template serves six themes. block_tile chooses what stands at each block
 * position; paths and water banks take their outline from in_area, which turns a four-bit mask of
 * open sides into a test per pixel, and their texture from wrapping noise and positional hashes.
 * Water itself is drawn in fixed colours, while its banks look up the first block's palette.
 * write_ground_sheets drives both sheets and passes the finished images to the asset writer.
 */
#include "tools/art_gen/tile_sheets.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/art_gen/paint.hpp"
#include "tools/art_gen/tile_noise.hpp"

namespace lomavia::art_gen {

namespace {

constexpr int T = 16;
constexpr int kBlockW = 11, kBlockH = 7;

// Palette slots of the floor template.
enum Slot : uint8_t {
    kNone = 0,
    kGrassDark,
    kGrassShade,
    kGrassBase,
    kGrassLight,
    kGrassTip,
    kPathEdge,
    kPathDark,
    kPathShade,
    kPathBase,
    kPathLight,
    kPebbleDark,
    kPebbleLight,
    kFlowerA,
    kFlowerB,
    kFlowerEye,
    // Sizes the palette array, so it must stay last; a new slot also needs its colour set in
    // palette_of.
    kSlotCount
};

using Palette = std::array<Color, kSlotCount>;

struct ThemeBlock {
    int bx, by;  // tile origin in the floor sheet
    Color grass, path, flower_a, flower_b, flower_eye, pebble;
};

// The six blocks; one template, six palettes. (0, 7) is the reference block.
// clang-format off
const ThemeBlock kBlocks[] = {
    {0, 7, {0.42f, 0.68f, 0.32f}, {0.78f, 0.64f, 0.43f}, {1.0f, 1.0f, 0.96f}, {1.0f, 0.84f, 0.28f}, {0.95f, 0.6f, 0.2f}, {0.55f, 0.5f, 0.45f}},
    {11, 7, {0.27f, 0.5f, 0.28f}, {0.56f, 0.44f, 0.3f}, {0.55f, 0.7f, 1.0f}, {0.95f, 0.95f, 0.9f}, {1.0f, 0.85f, 0.35f}, {0.45f, 0.43f, 0.4f}},
    {0, 0, {0.93f, 0.76f, 0.5f}, {0.78f, 0.55f, 0.35f}, {0.55f, 0.62f, 0.3f}, {0.86f, 0.45f, 0.3f}, {0.98f, 0.9f, 0.6f}, {0.62f, 0.5f, 0.4f}},
    {11, 0, {0.55f, 0.52f, 0.52f}, {0.74f, 0.66f, 0.62f}, {1.0f, 0.82f, 0.35f}, {1.0f, 0.55f, 0.25f}, {1.0f, 0.95f, 0.7f}, {0.3f, 0.28f, 0.3f}},
    {0, 14, {0.9f, 0.93f, 0.97f}, {0.64f, 0.71f, 0.82f}, {0.62f, 0.82f, 1.0f}, {0.85f, 0.95f, 1.0f}, {1.0f, 1.0f, 1.0f}, {0.5f, 0.55f, 0.62f}},
    {11, 14, {0.5f, 0.55f, 0.36f}, {0.5f, 0.42f, 0.3f}, {0.75f, 0.55f, 0.82f}, {0.9f, 0.9f, 0.6f}, {1.0f, 0.95f, 0.75f}, {0.36f, 0.38f, 0.3f}},
};
// clang-format on

Palette palette_of(const ThemeBlock& b) {
    Palette p{};
    p[kNone] = Color::transparent();
    p[kGrassDark] = mix(b.grass.darken(0.34f), Color{0.1f, 0.12f, 0.25f}, 0.12f);
    p[kGrassShade] = b.grass.darken(0.055f);
    p[kGrassBase] = b.grass;
    p[kGrassLight] = b.grass.lighten(0.055f);
    p[kGrassTip] = b.grass.lighten(0.28f);
    p[kPathEdge] = mix(b.path.darken(0.36f), Color{0.2f, 0.12f, 0.2f}, 0.1f);
    p[kPathDark] = b.path.darken(0.22f);
    p[kPathShade] = b.path.darken(0.09f);
    p[kPathBase] = b.path;
    p[kPathLight] = b.path.lighten(0.16f);
    p[kPebbleDark] = b.pebble;
    p[kPebbleLight] = b.pebble.lighten(0.35f);
    p[kFlowerA] = b.flower_a;
    p[kFlowerB] = b.flower_b;
    p[kFlowerEye] = b.flower_eye;
    return p;
}

// One 16 x 16 tile of palette slots.
using IndexTile = std::array<uint8_t, T * T>;

// Two cells over 16 pixels put lattice points 8 pixels apart, giving broad patches; grass_fine has
// them 2 pixels apart for grain. Each static is built once, on first use.
const TileNoise& grass_noise() {
    static const TileNoise n(0x67a55, T, 2);
    return n;
}
const TileNoise& grass_fine() {
    static const TileNoise n(0x67a56, T, 8);
    return n;
}
const TileNoise& path_noise() {
    static const TileNoise n(0x9a7b, T, 4);
    return n;
}

// The weights sum to 1, so n keeps the 0 to 1 range of the noise that the thresholds rely on.
// Coordinates are local to the tile, so each tile starts from the same grass and the noise joins
// across tile borders.
uint8_t grass_at(int x, int y) {
    float n = grass_noise().at(static_cast<float>(x), static_cast<float>(y)) * 0.75f +
              grass_fine().at(static_cast<float>(x), static_cast<float>(y)) * 0.25f;
    float h = hash01(x, y, 11);
    // short blades: a lit tip over a shaded root, sparse
    if (h > 0.992f) return kGrassLight;
    if (n < 0.3f) return kGrassShade;
    if (n > 0.7f) return kGrassLight;
    return kGrassBase;
}

uint8_t path_at(int x, int y) {
    float n = path_noise().at(static_cast<float>(x), static_cast<float>(y));
    float h = hash01(x, y, 23);
    if (h < 0.025f) return kPebbleDark;
    if (n < 0.32f) return kPathShade;
    // In bright patches only hashes above 0.6 turn light; in the middle band hashes from 0.025 to
    // 0.08 leave a few darker specks.
    if (n > 0.7f) return h > 0.6f ? kPathLight : kPathBase;
    return h < 0.08f ? kPathShade : kPathBase;
}

IndexTile plain_grass() {
    IndexTile t{};
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) t[static_cast<size_t>(y * T + x)] = grass_at(x, y);
    return t;
}

void set(IndexTile& t, int x, int y, uint8_t v) {
    if (x >= 0 && y >= 0 && x < T && y < T) t[static_cast<size_t>(y * T + x)] = v;
}
uint8_t get(const IndexTile& t, int x, int y) {
    if (x < 0 || y < 0 || x >= T || y >= T) return kNone;
    return t[static_cast<size_t>(y * T + x)];
}

// Border wobble along an edge; periodic over a tile so neighbours agree.
int wobble(int t) {
    static const int w[T] = {0, 0, 1, 1, 0, 0, -1, 0, 0, 1, 1, 0, 0, -1, -1, 0};
    return w[((t % T) + T) % T];
}

// Whether (x, y) of a tile with open sides (up, right, down, left) lies in
// the inner area (path or water), with margin m on closed sides and rounded
// outer corners.
bool in_area(int x, int y, int mask, int margin) {
    // Bits 1, 2, 4 and 8 mark the up, right, down and left sides as open. Mask 6 therefore opens
    // right and down and gives the top-left corner piece.
    bool up = mask & 1, right = mask & 2, down = mask & 4, left = mask & 8;
    // An open side gets a limit that no pixel can reach, so the area runs to the border there. The
    // offsets 5, 3 and 9 shift the wobble so that the four edges differ in shape, yet a given side
    // matches from tile to tile.
    int top = up ? -99 : margin + wobble(x);
    int bottom = down ? 99 : T - margin - wobble(x + 5);
    int lft = left ? -99 : margin + wobble(y + 3);
    int rgt = right ? 99 : T - margin - wobble(y + 9);
    if (y < top || y >= bottom || x < lft || x >= rgt) return false;
    const float r = 3.5f;
    auto corner = [&](bool a, bool b, float cx, float cy, bool xside, bool yside) {
        if (a || b) return true;
        if (!(xside && yside)) return true;
        return std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= r;
    };
    float m = static_cast<float>(margin);
    // With margin 3 the top-left arc is centred on (6.5, 6.5). Pixel (4, 3) clears both wobbling
    // margins, but its centre lies about 3.6 away, beyond the radius of 3.5, so it is cut off.
    if (!corner(up, left, m + r, m + r, x < margin + r, y < margin + r)) return false;
    if (!corner(up, right, T - m - r, m + r, x >= T - margin - r, y < margin + r)) return false;
    if (!corner(down, left, m + r, T - m - r, x < margin + r, y >= T - margin - r)) return false;
    if (!corner(down, right, T - m - r, T - m - r, x >= T - margin - r, y >= T - margin - r)) return false;
    return true;
}

IndexTile path_tile(int mask) {
    IndexTile t = plain_grass();
    std::array<bool, T * T> area{};
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) area[static_cast<size_t>(y * T + x)] = in_area(x, y, mask, 3);
    auto is = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= T || y >= T) {
            // outside the tile: continue the area on open sides
            int cx = std::clamp(x, 0, T - 1), cy = std::clamp(y, 0, T - 1);
            // Clamping makes a border pixel its own outside neighbour, so a path leaving through
            // an open side gets no rim there and joins the next tile.
            return area[static_cast<size_t>(cy * T + cx)];
        }
        return area[static_cast<size_t>(y * T + x)];
    };
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            if (!is(x, y)) {
                // grass lip casting a shadow onto the path below/right of it
                continue;
            }
            bool edge = !is(x - 1, y) || !is(x + 1, y) || !is(x, y - 1) || !is(x, y + 1);
            uint8_t v = edge ? uint8_t{kPathEdge} : path_at(x, y);
            // light from the top left: the rim under a top/left edge is in shade
            if (!edge && (!is(x, y - 2) || !is(x - 2, y))) v = kPathDark;
            // path_at never returns kPathDark, so finding it here means the line above placed
            // shade; in a top-right corner, where both conditions can hold, shade wins over light.
            if (!edge && v != kPathDark && (!is(x, y + 2) || !is(x + 2, y))) v = kPathLight;
            set(t, x, y, v);
        }
    // grass blades overhanging the path edge
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (!is(x, y) && is(x, y + 1) && hash01(x, y, 77) < 0.35f) set(t, x, y, kGrassTip);
    return t;
}

// Covers the whole tile with path texture, then adds a darker oval patch and four pebbles. variant
// must be 0 or 1, because it indexes the two pebble sets.
IndexTile dirt_tile(int variant) {
    IndexTile t{};
    float cx = variant == 0 ? 7.0f : 9.0f, cy = variant == 0 ? 8.0f : 6.5f;
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            uint8_t v = path_at(x, y);
            // Distance is scaled so that 1 is the rim of an ellipse with radii 5.5 across and 4
            // down; noise shifts it by up to 0.25 for a ragged rim. In variant 0, pixel (12, 8)
            // has d of about 1.01 and counts as inside only where n is below about 0.48.
            float d = std::hypot((x + 0.5f - cx) / 5.5f, (y + 0.5f - cy) / 4.0f);
            float n = grass_fine().at(x * 1.0f + 3, y * 1.0f + variant * 5);
            if (d + (n - 0.5f) * 0.5f < 1.0f) v = (hash01(x, y, 5 + variant) < 0.3f) ? kPathDark : kPathShade;
            set(t, x, y, v);
        }
    // pebbles: a dark stone with a lit top-left pixel
    const int pebbles[2][4][2] = {{{3, 4}, {10, 11}, {12, 3}, {6, 12}}, {{4, 10}, {11, 5}, {2, 2}, {13, 12}}};
    for (auto& p : pebbles[variant]) {
        set(t, p[0], p[1], kPebbleDark);
        set(t, p[0] + 1, p[1], kPebbleDark);
        set(t, p[0], p[1] - 1, kPebbleLight);
    }
    return t;
}

void tuft(IndexTile& t, int x, int y) {
    set(t, x, y, kGrassDark);
    set(t, x - 1, y - 1, kGrassShade);
    set(t, x + 1, y - 1, kGrassShade);
    set(t, x, y - 1, kGrassLight);
    set(t, x - 1, y - 2, kGrassTip);
    set(t, x + 1, y - 2, kGrassTip);
}

// (x, y) is the eye. Three petals surround it, and a dark pixel takes the place of the lower one.
void flower(IndexTile& t, int x, int y, uint8_t petal) {
    set(t, x, y - 1, petal);
    set(t, x - 1, y, petal);
    set(t, x + 1, y, petal);
    set(t, x, y + 1, kGrassDark);
    set(t, x, y, kFlowerEye);
}

IndexTile grass_variant(int v) {
    IndexTile t = plain_grass();
    switch (v) {
        case 0:
            tuft(t, 4, 6), tuft(t, 11, 12), tuft(t, 12, 4);
            break;
        case 1:
            tuft(t, 9, 10);
            flower(t, 4, 5, kFlowerA), flower(t, 12, 4, kFlowerB), flower(t, 6, 12, kFlowerA);
            break;
        case 2:
            tuft(t, 3, 12), tuft(t, 7, 8), tuft(t, 12, 11), tuft(t, 10, 4);
            break;
        default:
            flower(t, 10, 9, kFlowerB), tuft(t, 5, 5);
            set(t, 3, 11, kPebbleDark), set(t, 4, 11, kPebbleDark), set(t, 3, 10, kPebbleLight);
            break;
    }
    return t;
}

// The template: what sits at each tile of an 11 x 7 block.
IndexTile block_tile(int c, int r) {
    // All sixteen masks appear once: the first three columns and rows form a 3 x 3 patch, the last
    // column a one-wide vertical run, the last row a one-high horizontal run, and mask 0 in their
    // corner the lone piece.
    static const int kMaskAt[4][4] = {{6, 14, 12, 4}, {7, 15, 13, 5}, {3, 11, 9, 1}, {2, 10, 8, 0}};
    if (c < 4 && r < 4) return path_tile(kMaskAt[r][c]);
    if (r == 4 && c < 2) return dirt_tile(c);
    if (r == 5 && c == 0) return plain_grass();
    if (r == 5 && c >= 1 && c <= 4) return grass_variant(c - 1);
    // spare tiles: more grass detail for hand-made maps
    if (r == 6 && c < 4) return grass_variant(3 - c);
    if (r == 4 && c >= 2 && c < 4) return path_tile(15);
    return plain_grass();
}

void paint_tile(Image& img, int px, int py, const IndexTile& t, const Palette& pal) {
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) img.set_pixel(px + x, py + y, pal[get(t, x, y)]);
}

// ---- water ---------------------------------------------------------------

struct WaterPal {
    Color deep{0.2f, 0.4f, 0.7f};
    Color base{0.26f, 0.52f, 0.82f};
    Color light{0.42f, 0.68f, 0.93f};
    Color foam{0.8f, 0.92f, 0.99f};
};

Color water_at(int x, int y) {
    static const TileNoise n(0x3a7e, T, 2);
    static const WaterPal w;
    // ripple marks: a light dash with a darker trough under it
    struct Mark {
        int x, y, len;
    };
    static const Mark marks[] = {{2, 3, 3}, {10, 9, 2}, {6, 13, 2}};
    for (const Mark& m : marks) {
        // Distance to the right of the mark's start, wrapped at the tile width: x = 0 with a mark
        // at 2 gives 14, which is past its length.
        int dx = ((x - m.x) % T + T) % T;
        if (y == m.y && dx < m.len) return w.light;
        if (y == m.y + 1 && dx >= 1 && dx < m.len + 1) return w.deep;
    }
    float v = n.at(static_cast<float>(x), static_cast<float>(y));
    return v < 0.25f ? mix(w.base, w.deep, 0.5f) : w.base;
}

Image water_tile(int mask, const Palette& ref) {
    static const WaterPal w;
    Image out(T, T);
    std::array<bool, T * T> area{};
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) area[static_cast<size_t>(y * T + x)] = in_area(x, y, mask, 4);
    auto is = [&](int x, int y) {
        int cx = std::clamp(x, 0, T - 1), cy = std::clamp(y, 0, T - 1);
        return area[static_cast<size_t>(cy * T + cx)];
    };
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            Color c;
            if (is(x, y)) {
                c = water_at(x, y);
                bool shore = !is(x - 1, y) || !is(x + 1, y) || !is(x, y - 1) || !is(x, y + 1);
                // Foam is tested first, so the shadow below only reaches water two pixels under a
                // top edge.
                if (shore) c = w.foam;
                // the earth bank in shadow under a top edge
                else if (!is(x, y - 1) || !is(x, y - 2))
                    c = w.deep;
            } else {
                // The first match below wins: a pixel directly above water becomes kPathDark, one
                // a row higher kPathEdge, and only then do pixels beside or below water get the
                // dark grass rim.
                uint8_t g = grass_at(x, y);
                // the bank face seen from above: earth under the grass rim
                if (is(x, y + 1))
                    g = kPathDark;
                else if (is(x, y + 2))
                    g = kPathEdge;
                else if (is(x + 1, y) || is(x - 1, y) || is(x, y - 1))
                    g = kGrassDark;
                c = ref[g];
            }
            out.set_pixel(x, y, c);
        }
    return out;
}

}  // namespace

void write_ground_sheets(AssetWriter& out) {
    Image floor(22 * T, 21 * T);
    // Each theme paints the same slots with its own palette. For the block at (11, 7), template
    // tile (2, 5) lands at pixel (208, 192).
    for (const ThemeBlock& b : kBlocks) {
        Palette pal = palette_of(b);
        for (int r = 0; r < kBlockH; ++r)
            for (int c = 0; c < kBlockW; ++c)
                paint_tile(floor, (b.bx + c) * T, (b.by + r) * T, block_tile(c, r), pal);
    }
    out.png("ninja_adventure/tiles/TilesetFloor.png", floor, Review::tile);

    Palette ref = palette_of(kBlocks[0]);
    // Same table as in block_tile; change both together to keep the mask arrangement equal in the
    // two sheets.
    static const int kMaskAt[4][4] = {{6, 14, 12, 4}, {7, 15, 13, 5}, {3, 11, 9, 1}, {2, 10, 8, 0}};
    Image water(12 * T, 12 * T);
    // Open water fills the sheet first, then the bank tiles replace it in columns 0 to 3 from y =
    // 96, which is tile row 6, down to row 9.
    Image full = water_tile(15, ref);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) water.blit(full, c * T, r * T);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) water.blit(water_tile(kMaskAt[r][c], ref), c * T, 96 + r * T);
    out.png("ninja_adventure/tiles/TilesetWater.png", water, Review::tile);
}

}  // namespace lomavia::art_gen
