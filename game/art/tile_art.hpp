#pragma once
// The pictures of a map's ground and larger props, cut from the tile sheets.
// Each theme gets one ground atlas (12 x 13 tiles): its floor block from the
// floor sheet, the water block with its grassy rims recoloured from the
// meadow block's colours to the theme's, and a dark void tile, all tinted by
// the theme's multiplier. Path and water cells pick their tile from which of
// their four neighbours are of the same kind. Everything is made on first
// use and kept for the run; a missing sheet gives a drawn stand-in (ground)
// or no prop (the builder then draws one).
//
//   auto atlas = TileArt::atlas("snow");
//   engine::Vector2i tile = TileArt::autotile(mask, /*water=*/true);
//   engine::TexturePtr tree = TileArt::prop("tree_round", "forest");   // may be null
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "engine/render/color.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/vector2.hpp"

namespace lomavia {

struct TileTheme {
    std::string_view theme;
    engine::Vector2i block;  // tiles
    engine::Color mul;
};

struct TileProp {
    std::string_view key;
    std::string_view sheet;
    engine::PixelRect rect;
};

// Which prop shows an object in each theme; empty: none of its own.
struct ThemeProp {
    std::string_view object;
    // meadow, forest, lair, astral, abyss, desert, snow, swamp, then "*".
    std::array<std::string_view, 9> by_theme;
};

struct TileArt {
    TileArt() = delete;

    static constexpr std::string_view DIR = "assets/ninja_adventure/tiles/";
    static constexpr std::string_view FLOOR_SHEET = "TilesetFloor.png";
    static constexpr std::string_view WATER_SHEET = "TilesetWater.png";
    static constexpr int T = 16;
    static constexpr int ATLAS_COLUMNS = 12;
    static constexpr int ATLAS_ROWS = 13;
    static constexpr engine::Vector2i BLOCK_TILES{11, 7};
    static constexpr engine::Vector2i REFERENCE_BLOCK{0, 7};
    static constexpr engine::PixelRect WATER_BLOCK{0, 96, 192, 96};
    static constexpr int WATER_ROW = 7;
    static constexpr engine::Vector2i VOID_TILE{11, 0};
    static constexpr engine::Vector2i GRASS_TILE{0, 5};
    static constexpr std::array<engine::Vector2i, 4> GRASS_VARIANTS{{{1, 5}, {2, 5}, {3, 5}, {4, 5}}};
    static constexpr std::array<engine::Vector2i, 2> DIRT_VARIANTS{{{0, 4}, {1, 4}}};
    // Tile within the 4 x 4 set, by the mask of same-kind neighbours
    // (up 1, right 2, down 4, left 8).
    static constexpr std::array<engine::Vector2i, 16> AUTOTILE{{
        {3, 3},
        {3, 2},
        {0, 3},
        {0, 2},
        {3, 0},
        {3, 1},
        {0, 0},
        {0, 1},
        {2, 3},
        {2, 2},
        {1, 3},
        {1, 2},
        {2, 0},
        {2, 1},
        {1, 0},
        {1, 1},
    }};

    static const std::array<TileTheme, 8> THEMES;
    static const std::array<TileProp, 29> PROPS;
    static const std::array<ThemeProp, 12> THEME_PROPS;

    static engine::TexturePtr atlas(std::string_view theme_name);
    static engine::Vector2i autotile(int mask, bool water);
    static engine::Color theme_mul(std::string_view theme_name);
    // The sheet picture of an object in a theme; null when it has none
    // (or its sheet is missing).
    static engine::TexturePtr prop(std::string_view object_key, std::string_view theme_name);
    // A PROPS entry cut, cropped to its opaque pixels and tinted (cached).
    static engine::TexturePtr prop_texture(std::string_view prop_key,
                                           engine::Color mul = engine::Color::white());

    // The atlas picture from a floor and a water sheet (either may be empty:
    // that part is then drawn in the theme's colours).
    static engine::Image build_atlas(const engine::Image& floor, const engine::Image& water,
                                     std::string_view theme_name);
    // The rim colour swap of a theme: reference-block colour -> theme-block
    // colour, packed 0xRRGGBBAA.
    static std::unordered_map<uint32_t, uint32_t> colour_swap(const engine::Image& floor,
                                                              engine::Vector2i block);
    // Forgets the loaded sheets, atlases and props (tests that swap the resources).
    static void reset_cache();

  private:
    static const TileTheme& theme_row(std::string_view theme_name);
    static const engine::Image& image(std::string_view file);
};

}  // namespace lomavia
