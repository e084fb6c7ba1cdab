#pragma once
// Small pictures made pixel by pixel at run time: the drawn ground strip,
// map props and item icons, in the colours of one of eight map themes.
// Callers ask by key ("bush:forest", "tiles:snow", "icon_sword", "house_blue")
// and get a texture made once per key and kept for the run.
//
//   auto tex = PixelArt::texture("tree_round:forest");
//   const PixelTheme& t = PixelArt::get_theme("snow");   // meadow for unknown ids
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rng.hpp"
#include "engine/render/color.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"

namespace lomavia {

struct PixelTheme {
    std::string_view id;
    engine::Color grass;
    engine::Color path;
    engine::Color sand;
    engine::Color water;
    engine::Color cobble;
    engine::Color void_color;
    // Dark, middle and light foliage.
    std::array<engine::Color, 3> leaf;
};

struct PixelPoint {
    double x = 0.0;
    double y = 0.0;
};

struct PixelArt {
    PixelArt() = delete;

    static constexpr int TILE = 16;
    static constexpr int TILE_COUNT = 8;
    static constexpr engine::Color OUTLINE{0.1f, 0.08f, 0.12f};
    static constexpr engine::Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr std::string_view ITEM_DIR = "assets/ninja_adventure/items/";
    // The tiles of the ground strip, in strip order.
    enum Tile { GRASS = 0, GRASS2, FLOWERS, PATH, SAND, WATER, COBBLE, VOID };

    static const std::array<PixelTheme, 8> THEMES;

    // The theme of that id, the meadow theme for any other.
    static const PixelTheme& get_theme(std::string_view theme_name);
    // The texture of a key, drawn (or loaded, for item icons) on first use.
    static engine::TexturePtr texture(std::string_view key);
    // The drawn picture of a key, without the cache or the item folder.
    static engine::Image draw(std::string_view key);

    // ---- primitives: replace pixels, clip at the edges ----------------
    static void pixel(engine::Image& img, int x, int y, engine::Color c);
    static void rect(engine::Image& img, int x, int y, int w, int h, engine::Color c);
    // Pixels whose centre lies inside or on the ellipse.
    static void ellipse(engine::Image& img, double cx, double cy, double rx, double ry, engine::Color c);
    // Pixels whose centre lies inside the polygon or on its boundary.
    static void polygon(engine::Image& img, const std::vector<PixelPoint>& points, engine::Color c);
    // n + 1 pixels from a to b, n the larger of the two spans.
    static void line(engine::Image& img, int ax, int ay, int bx, int by, engine::Color c);
    // One-pixel outline, four-neighbour, around pixels with alpha above 0.5,
    // onto pixels with alpha at most 0.1, read from a copy taken first.
    static void outline(engine::Image& img, engine::Color c = OUTLINE);

  private:
    static engine::Image draw_tiles(const PixelTheme& theme);
    static engine::Image draw_prop(std::string_view name, const PixelTheme& theme, bool& known);
    static engine::Image draw_house(std::string_view roof_name);
    static engine::Image draw_icon(std::string_view kind);
};

}  // namespace lomavia
