/*
 * Cuts ground atlases and props out of sheet images, tints them and keeps the results in two
 * caches, one of loaded sheets and one of finished textures. A request looks in the texture cache
 * first; on a miss it gets the sheets through image(), composes plain Image pixels and hands them
 * to the shared TextureAtlas. The ground falls back part by part to tiles drawn by PixelArt, while
 * prop() answers null. The cutting code, the drawn tiles and autotile() must agree on the layout
 * held in the TileArt constants.
 */
#include "game/art/tile_art.hpp"

#include <cstdio>
#include <map>
#include <string>

#include "engine/render/texture_atlas.hpp"
#include "engine/render/texture_cache.hpp"
#include "game/art/pixel_art.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Image;
using engine::PixelRect;
using engine::Vector2i;

constexpr int BLOCK_W = TileArt::BLOCK_TILES.x * TileArt::T;  // 176
constexpr int BLOCK_H = TileArt::BLOCK_TILES.y * TileArt::T;  // 112
constexpr int RIM = 3;                                        // grass rim of a drawn edge tile

// Built on first use. Atlases and props share this map, kept apart by their "atlas:" and "prop:"
// key prefixes.
std::map<std::string, engine::TexturePtr, std::less<>>& textures() {
    static std::map<std::string, engine::TexturePtr, std::less<>> cache;
    return cache;
}

// A std::map leaves its elements in place when others are added. image() relies on this, as it
// hands out references and atlas() holds two of them at once.
std::map<std::string, Image, std::less<>>& sheets() {
    static std::map<std::string, Image, std::less<>> cache;
    return cache;
}

// True when the whole rectangle lies inside the image. The swamp block at tile (11, 14), for
// example, needs a sheet of at least 352 x 336 pixels.
bool covers(const Image& img, int x, int y, int w, int h) {
    return x >= 0 && y >= 0 && img.width() >= x + w && img.height() >= y + h;
}

bool is_white(Color c) {
    return c.r == 1.0f && c.g == 1.0f && c.b == 1.0f;
}

// Alpha is left alone, so the tint never changes the shape of a prop.
void multiply(Image& img, Color mul) {
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const Color c = img.get_pixel(x, y);
            img.set_pixel(x, y, {c.r * mul.r, c.g * mul.g, c.b * mul.b, c.a});
        }
    }
}

// Eight digits and the terminating zero fill the nine bytes. Tints that pack to the same value
// give the same text and so share one cached prop.
std::string hex8(Color c) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(c.to_rgba8_packed()));
    return buf;
}

// The drawn stand-ins, from the ground strip of the theme's colours.
Image strip_tile(const Image& strip, PixelArt::Tile tile) {
    // The strip is a single row, so the enumerator's value times the tile size is the left edge.
    return strip.crop({static_cast<int>(tile) * PixelArt::TILE, 0, PixelArt::TILE, PixelArt::TILE});
}

// A tile of `fill` with grass rims on the sides whose neighbour differs.
void shaped_tile(Image& dst, int dx, int dy, const Image& fill, const Image& rim, int mask) {
    dst.blit(fill, dx, dy);
    const int t = TileArt::T;
    // A set bit means a neighbour of the same kind, so that side stays open. Mask 6 (right and
    // down) gets the upper and left rims and becomes a top-left corner.
    if (!(mask & 1)) dst.blit(rim, {0, 0, t, RIM}, dx, dy);
    if (!(mask & 2)) dst.blit(rim, {t - RIM, 0, RIM, t}, dx + t - RIM, dy);
    if (!(mask & 4)) dst.blit(rim, {0, t - RIM, t, RIM}, dx, dy + t - RIM);
    if (!(mask & 8)) dst.blit(rim, {0, 0, RIM, t}, dx, dy);
}

// AUTOTILE names each cell of the 4 x 4 set exactly once, so the sixteen masks fill it without gap
// or overlap.
void draw_set(Image& dst, int oy, const Image& fill, const Image& rim) {
    for (int mask = 0; mask < 16; ++mask) {
        const Vector2i at = TileArt::AUTOTILE[mask];
        shaped_tile(dst, at.x * TileArt::T, oy + at.y * TileArt::T, fill, rim, mask);
    }
}

Image drawn_floor_block(const Image& strip) {
    Image block(BLOCK_W, BLOCK_H);
    const Image grass = strip_tile(strip, PixelArt::GRASS);
    // Grass goes under the whole block first, so that cells no later step overwrites are still
    // filled.
    for (int ty = 0; ty < TileArt::BLOCK_TILES.y; ++ty) {
        for (int tx = 0; tx < TileArt::BLOCK_TILES.x; ++tx)
            block.blit(grass, tx * TileArt::T, ty * TileArt::T);
    }
    draw_set(block, 0, strip_tile(strip, PixelArt::PATH), grass);
    for (Vector2i d : TileArt::DIRT_VARIANTS)
        block.blit(strip_tile(strip, PixelArt::SAND), d.x * 16, d.y * 16);
    // The loop below indexes this list and GRASS_VARIANTS with one counter, so the two must keep
    // the same length.
    const PixelArt::Tile variants[] = {PixelArt::GRASS2, PixelArt::FLOWERS, PixelArt::GRASS2,
                                       PixelArt::GRASS};
    for (size_t i = 0; i < TileArt::GRASS_VARIANTS.size(); ++i) {
        block.blit(strip_tile(strip, variants[i]), TileArt::GRASS_VARIANTS[i].x * 16,
                   TileArt::GRASS_VARIANTS[i].y * 16);
    }
    return block;
}

Image drawn_water_block(const Image& strip) {
    Image block(TileArt::WATER_BLOCK.w, TileArt::WATER_BLOCK.h);
    const Image water = strip_tile(strip, PixelArt::WATER);
    for (int ty = 0; ty < block.height() / 16; ++ty) {
        for (int tx = 0; tx < block.width() / 16; ++tx) block.blit(water, tx * 16, ty * 16);
    }
    // The set starts at row 0 of this separate image; build_atlas() places the block at BLOCK_H,
    // which brings the set to WATER_ROW.
    draw_set(block, 0, water, strip_tile(strip, PixelArt::GRASS));
    return block;
}

}  // namespace

// prop() uses a row's index as the column in ThemeProp::by_theme, so a change of order here must
// be made there too. The first row also serves unknown names. Forest and lair share a block and
// differ in tint alone.
const std::array<TileTheme, 8> TileArt::THEMES = {{
    {"meadow", {0, 7}, {1, 1, 1}},
    {"forest", {11, 7}, {1, 1, 1}},
    {"lair", {11, 7}, {0.78f, 0.72f, 0.95f}},
    {"astral", {0, 14}, {0.62f, 0.68f, 1.0f}},
    {"abyss", {11, 0}, {0.9f, 0.5f, 0.48f}},
    {"desert", {0, 0}, {1, 1, 1}},
    {"snow", {0, 14}, {1, 1, 1}},
    {"swamp", {11, 14}, {0.82f, 0.92f, 0.78f}},
}};

// Rectangles are in sheet pixels and may include empty margins, which prop_texture() trims. Keep
// the keys unique: the lookups run through the whole table and take the last match.
const std::array<TileProp, 29> TileArt::PROPS = {{
    {"tree_light", "TilesetNature.png", {0, 0, 32, 32}},
    {"tree_pine", "TilesetNature.png", {32, 0, 32, 32}},
    {"tree_dead", "TilesetNature.png", {64, 0, 32, 32}},
    {"tree_roots", "TilesetNature.png", {96, 0, 32, 32}},
    {"tree_snow", "TilesetNature.png", {160, 0, 32, 32}},
    {"tree_green", "TilesetNature.png", {256, 0, 32, 32}},
    {"tree_big_green", "TilesetNature.png", {48, 288, 48, 48}},
    {"tree_big_white", "TilesetNature.png", {96, 288, 48, 48}},
    {"tree_big_orange", "TilesetNature.png", {144, 288, 48, 48}},
    {"bush", "TilesetNature.png", {0, 160, 16, 16}},
    {"bush2", "TilesetNature.png", {16, 160, 16, 16}},
    {"rock", "TilesetNature.png", {256, 128, 32, 32}},
    {"rock_brown", "TilesetNature.png", {208, 128, 32, 32}},
    {"rock_teal", "TilesetNature.png", {0, 192, 32, 32}},
    {"rock_snow", "TilesetNature.png", {32, 192, 32, 32}},
    {"rocks_big_brown", "TilesetNature.png", {192, 80, 64, 48}},
    {"rocks_big_gray", "TilesetNature.png", {256, 80, 64, 48}},
    {"stump", "TilesetNature.png", {0, 128, 32, 32}},
    {"crystal_bush", "TilesetNature.png", {112, 224, 32, 32}},
    {"flower_sun", "TilesetNature.png", {0, 176, 16, 16}},
    {"flower_red", "TilesetNature.png", {48, 176, 16, 16}},
    {"flower_white", "TilesetNature.png", {96, 176, 16, 16}},
    {"house_red", "TilesetHouse.png", {192, 0, 64, 48}},
    {"house_blue", "TilesetHouse.png", {0, 0, 64, 48}},
    {"house_green", "TilesetHouse.png", {64, 0, 64, 48}},
    {"fence_h", "TilesetHouse.png", {192, 112, 16, 16}},
    {"fence_v", "TilesetHouse.png", {176, 96, 16, 16}},
    {"lamp", "TilesetElement.png", {96, 48, 16, 32}},
    {"cart", "TilesetElement.png", {0, 48, 32, 32}},
}};

// clang-format off
const std::array<ThemeProp, 12> TileArt::THEME_PROPS = {{
    {"tree_round", {"tree_green", "tree_big_green", "tree_roots", "tree_big_white", "tree_dead", "rocks_big_brown",
                    "tree_big_white", "tree_roots", ""}},
    {"tree_pine", {"tree_light", "tree_pine", "tree_dead", "tree_snow", "tree_big_orange", "tree_dead", "tree_snow",
                   "tree_dead", ""}},
    {"bush", {"bush", "bush2", "crystal_bush", "bush", "bush2", "rock_brown", "rock_snow", "bush2", ""}},
    {"rock", {"", "", "", "rock_teal", "rock_brown", "rock_brown", "rock_teal", "rocks_big_gray", "rock"}},
    {"stump", {"", "", "", "", "", "", "", "", "stump"}},
    {"house_red", {"", "", "", "", "", "", "", "", "house_red"}},
    {"house_blue", {"", "", "", "", "", "", "", "", "house_blue"}},
    {"house_green", {"", "", "", "", "", "", "", "", "house_green"}},
    {"lamp", {"", "", "", "", "", "", "", "", "lamp"}},
    {"fence_h", {"", "", "", "", "", "", "", "", "fence_h"}},
    {"fence_v", {"", "", "", "", "", "", "", "", "fence_v"}},
    {"stall", {"", "", "", "", "", "", "", "", "cart"}},
}};
// clang-format on

const TileTheme& TileArt::theme_row(std::string_view theme_name) {
    for (const TileTheme& row : THEMES) {
        if (row.theme == theme_name) return row;
    }
    // An unknown name gets meadow, so there is a valid row for every input.
    return THEMES.front();
}

Color TileArt::theme_mul(std::string_view theme_name) {
    return theme_row(theme_name).mul;
}

// Masking keeps the index within 0 to 15. Mask 6 gives (0, 0) for a path and (0, 7) for water.
engine::Vector2i TileArt::autotile(int mask, bool water) {
    const Vector2i at = AUTOTILE[static_cast<size_t>(mask & 15)];
    return water ? Vector2i{at.x, at.y + WATER_ROW} : at;
}

const Image& TileArt::image(std::string_view file) {
    const std::string key = "img:" + std::string(file);
    if (auto it = sheets().find(key); it != sheets().end()) return it->second;
    // Sheets are only cut up: no texture of their own.
    std::optional<Image> img = engine::TextureCache::read(std::string(DIR) + std::string(file));
    // A sheet that cannot be read is stored as an empty Image, so it is not tried again before
    // reset_cache(). Callers notice it through empty() or covers().
    return sheets().emplace(key, img ? std::move(*img) : Image()).first->second;
}

// References handed out by image() are invalid after this.
void TileArt::reset_cache() {
    textures().clear();
    sheets().clear();
}

// Pairs the pixels at the same offset in both blocks. For forest, at (11, 7), offset (5, 3) maps
// the colour at (5, 115) to the one at (181, 115). Bounds are not checked here, so both blocks
// must lie inside the sheet.
std::unordered_map<uint32_t, uint32_t> TileArt::colour_swap(const Image& floor, Vector2i block) {
    std::unordered_map<uint32_t, uint32_t> swap;
    const Vector2i ref{REFERENCE_BLOCK.x * T, REFERENCE_BLOCK.y * T};
    const Vector2i to{block.x * T, block.y * T};
    for (int y = 0; y < BLOCK_H; ++y) {
        for (int x = 0; x < BLOCK_W; ++x) {
            const Color from = floor.get_pixel(ref.x + x, ref.y + y);
            if (from.a <= 0.5f) continue;
            // The last position of a repeated colour decides.
            swap[from.to_rgba8_packed()] = floor.get_pixel(to.x + x, to.y + y).to_rgba8_packed();
        }
    }
    return swap;
}

Image TileArt::build_atlas(const Image& floor, const Image& water, std::string_view theme_name) {
    const TileTheme& row = theme_row(theme_name);
    const Vector2i origin{row.block.x * T, row.block.y * T};
    Image atlas(ATLAS_COLUMNS * T, ATLAS_ROWS * T);
    // The reference block is tested as well, because colour_swap() reads it along with the theme's
    // own.
    const bool floor_ok = covers(floor, origin.x, origin.y, BLOCK_W, BLOCK_H) &&
                          covers(floor, REFERENCE_BLOCK.x * T, REFERENCE_BLOCK.y * T, BLOCK_W, BLOCK_H);
    const bool water_ok = covers(water, WATER_BLOCK.x, WATER_BLOCK.y, WATER_BLOCK.w, WATER_BLOCK.h);
    Image strip;
    // Drawn only when a part needs it, and by the row's name, so an unknown theme is drawn as
    // meadow.
    if (!floor_ok || !water_ok) strip = PixelArt::draw("tiles:" + std::string(row.theme));

    if (floor_ok) {
        atlas.blit(floor, {origin.x, origin.y, BLOCK_W, BLOCK_H}, 0, 0);
    } else {
        atlas.blit(drawn_floor_block(strip), 0, 0);
    }
    if (water_ok) {
        // Without a usable floor there are no colours to map to; the empty table leaves the water
        // sheet's own colours, which still get the tint below.
        const auto swap = floor_ok ? colour_swap(floor, row.block) : std::unordered_map<uint32_t, uint32_t>{};
        for (int y = 0; y < WATER_BLOCK.h; ++y) {
            for (int x = 0; x < WATER_BLOCK.w; ++x) {
                auto px = water.rgba8(WATER_BLOCK.x + x, WATER_BLOCK.y + y);
                // Going through Color packs the pixel the same way as the keys of the table, so
                // equal colours meet.
                const Color c = Color::from_rgba8(px[0], px[1], px[2], px[3]);
                if (auto it = swap.find(c.to_rgba8_packed()); it != swap.end()) {
                    const uint32_t v = it->second;
                    // Red is in the top byte: 0x11223344 becomes 0x11, 0x22, 0x33, 0x44.
                    px = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
                }
                atlas.set_rgba8(x, BLOCK_H + y, px);
            }
        }
    } else {
        atlas.blit(drawn_water_block(strip), 0, BLOCK_H);
    }

    // The void: the grass pixel tinted once and darkened, never tinted twice.
    const Color grass = atlas.get_pixel(2, 82);
    // Pixel (2, 82) lies in GRASS_TILE, as 82 / 16 is row 5. It must be read before the multiply
    // below, since the tint is applied here already.
    const Color void_color =
        Color(grass.r * row.mul.r, grass.g * row.mul.g, grass.b * row.mul.b, grass.a).darken(0.82f);
    const PixelRect void_rect{VOID_TILE.x * T, VOID_TILE.y * T, T, T};
    atlas.fill_rect(void_rect.x, void_rect.y, T, T, void_color);
    if (!is_white(row.mul)) {
        multiply(atlas, row.mul);
        // The multiply has just tinted the void tile too, so the finished colour is filled in
        // again.
        atlas.fill_rect(void_rect.x, void_rect.y, T, T, void_color);
    }
    return atlas;
}

engine::TexturePtr TileArt::atlas(std::string_view theme_name) {
    auto& cache = textures();
    const std::string key = "atlas:" + std::string(theme_name);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto tex =
        engine::TextureAtlas::shared().add(build_atlas(image(FLOOR_SHEET), image(WATER_SHEET), theme_name));
    cache.emplace(key, tex);
    return tex;
}

engine::TexturePtr TileArt::prop_texture(std::string_view prop_key, Color mul) {
    auto& cache = textures();
    // The tint is part of the key, so one prop can be cached in several colours.
    const std::string key = "prop:" + std::string(prop_key) + ":" + hex8(mul);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const TileProp* entry = nullptr;
    for (const TileProp& p : PROPS) {
        if (p.key == prop_key) entry = &p;
    }
    Image cut;
    if (entry) {
        // A missing sheet, or a rectangle past its edge, cuts transparent pixels.
        cut = Image(entry->rect.w, entry->rect.h);
        cut.blit(image(entry->sheet), entry->rect, 0, 0);
        const PixelRect opaque = cut.opaque_bounds();
        // A fully transparent cut has no bounds to crop to and keeps its full size.
        if (!opaque.empty()) cut = cut.crop(opaque);
        if (!is_white(mul)) multiply(cut, mul);
    } else {
        // An unknown key gives a 1 x 1 picture, cached like the others.
        cut = Image(1, 1);
    }
    auto tex = engine::TextureAtlas::shared().add(std::move(cut));
    cache.emplace(key, tex);
    return tex;
}

engine::TexturePtr TileArt::prop(std::string_view object_key, std::string_view theme_name) {
    const ThemeProp* row = nullptr;
    for (const ThemeProp& p : THEME_PROPS) {
        if (p.object == object_key) row = &p;
    }
    if (!row) return nullptr;
    std::string_view key;
    for (size_t i = 0; i < THEMES.size(); ++i) {
        // The theme's index picks the column: "tree_round" in snow, row 6, gives "tree_big_white".
        if (THEMES[i].theme == theme_name) key = row->by_theme[i];
    }
    // Column 8 is the "*" entry and meadow's column the last resort. An unknown theme matched
    // nothing above and starts here.
    if (key.empty()) key = row->by_theme[8];
    if (key.empty()) key = row->by_theme[0];
    if (key.empty()) return nullptr;
    const TileProp* entry = nullptr;
    for (const TileProp& p : PROPS) {
        if (p.key == key) entry = &p;
    }
    // Without its sheet the builder draws the object instead.
    if (!entry || image(entry->sheet).empty()) return nullptr;
    // Decided by the object, not by the prop that shows it: a stall appears as "cart". Untinted
    // objects share one texture between the themes that pick the same prop.
    const bool own_colours = object_key.starts_with("house") || object_key == "lamp" || object_key == "stall";
    return prop_texture(key, own_colours ? Color::white() : theme_mul(theme_name));
}

}  // namespace lomavia
