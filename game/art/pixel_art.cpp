/*
 * Turns a text key into a small picture and keeps the resulting texture for later requests. A
 * request goes to texture(), which looks in the cache, then for icon keys in the item folder, and
 * otherwise calls draw() and adds the image to the shared atlas. draw() splits the key into name
 * and theme and picks the icon, house, tile strip or prop drawer. These build on the primitives
 * here, whose writes go through pixel(). The tile strip draws from one generator with a fixed
 * seed, so the order of its steps decides how each tile looks.
 */
#include "game/art/pixel_art.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/texture_atlas.hpp"
#include "engine/render/texture_cache.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Image;

constexpr Color rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

// The transparent comparator std::less<> lets texture() search with a string_view, without
// building a std::string for each lookup.
std::map<std::string, engine::TexturePtr, std::less<>>& cache() {
    static std::map<std::string, engine::TexturePtr, std::less<>> textures;
    return textures;
}

// Twice the signed area of (a, b, p); zero when p lies on the line a-b.
double cross(PixelPoint a, PixelPoint b, PixelPoint p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// cross() alone accepts points anywhere on the endless line, so the box test cuts it down to the
// segment. With a = (2, 2) and b = (14, 2), the point (20, 2) gives cross 0 but is refused because
// 20 is past 14.
bool on_segment(PixelPoint a, PixelPoint b, PixelPoint p) {
    constexpr double kEps = 1e-9;
    if (std::abs(cross(a, b, p)) > kEps) return false;
    return p.x >= std::min(a.x, b.x) - kEps && p.x <= std::max(a.x, b.x) + kEps &&
           p.y >= std::min(a.y, b.y) - kEps && p.y <= std::max(a.y, b.y) + kEps;
}

// Casts a ray to the right and flips `inside` at each edge it crosses, so the winding of the
// points doesn't matter. For the triangle (2, 10), (4, 4), (6, 10) and p = (3.5, 8.5), the left
// edge is met at x = 2.5, behind p, and the right one at 5.5, ahead: one flip, inside.
bool inside_polygon(const std::vector<PixelPoint>& pts, PixelPoint p) {
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const PixelPoint a = pts[i], b = pts[j];
        if (on_segment(a, b, p)) return true;
        // The strict test on both ends counts a corner shared by two edges once and skips
        // horizontal edges, so the division below never has b.y equal to a.y.
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x_at = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x_at) inside = !inside;
        }
    }
    return inside;
}

// Every pixel of one tile becomes base + n on r, g and b, one n per pixel.
void ground_fill(Image& img, int ox, Color base, double amount, engine::Rng& rng) {
    for (int y = 0; y < PixelArt::TILE; ++y) {
        for (int x = 0; x < PixelArt::TILE; ++x) {
            // One shift for all three channels changes the brightness and hardly the hue. The
            // number of calls is the same for every colour and amount, which keeps the generator
            // in step across themes.
            const auto n = static_cast<float>(rng.randf_range(-amount, amount));
            PixelArt::pixel(img, ox + x, y, rgb(base.r + n, base.g + n, base.b + n));
        }
    }
}

// The ranges keep x + 1 at 15 or less and y - 1 at 1 or more. This matters because the image is
// the whole strip: a pixel at x = 16 would not be clipped but land in the next tile.
void tufts(Image& img, int ox, Color grass, int count, engine::Rng& rng) {
    for (int i = 0; i < count; ++i) {
        const int x = static_cast<int>(rng.randi_range(1, 14));
        const int y = static_cast<int>(rng.randi_range(2, 14));
        PixelArt::pixel(img, ox + x, y, grass.darken(0.22f));
        PixelArt::pixel(img, ox + x, y - 1, grass.darken(0.12f));
        // The randf() call runs for each tuft, drawn or not, so the later positions don't depend
        // on its outcome.
        if (rng.randf() < 0.4) PixelArt::pixel(img, ox + x + 1, y - 1, grass.lighten(0.15f));
    }
}

// One flower per colour. Centres from 2 to 13 put the petals between 1 and 14, inside the tile.
// Flowers may overlap, and the later one wins.
void flowers(Image& img, int ox, engine::Rng& rng) {
    for (Color c : {rgb(1, 1, 1), rgb(1, 0.86f, 0.3f), rgb(1, 0.55f, 0.72f), rgb(0.6f, 0.75f, 1.0f)}) {
        const int x = static_cast<int>(rng.randi_range(2, 13));
        const int y = static_cast<int>(rng.randi_range(2, 13));
        PixelArt::pixel(img, ox + x, y - 1, c);
        PixelArt::pixel(img, ox + x - 1, y, c);
        PixelArt::pixel(img, ox + x + 1, y, c);
        PixelArt::pixel(img, ox + x, y + 1, c);
        PixelArt::pixel(img, ox + x, y, rgb(1, 0.9f, 0.4f));
    }
}

// Lays bricks 8 wide in courses of 5 rows, with odd courses shifted by half a brick. Since 16 is a
// multiple of 8, the joints line up when the tile repeats sideways. It uses no generator, so it
// can change without disturbing the other tiles.
void bricks(Image& img, int ox, Color stone) {
    for (int y = 0; y < PixelArt::TILE; ++y) {
        for (int x = 0; x < PixelArt::TILE; ++x) {
            const int course = y / 5;
            const int shift = course % 2 == 1 ? 4 : 0;
            const int bx = (x + shift) % 8;
            if (bx == 0 || y % 5 == 0) {
                PixelArt::pixel(img, ox + x, y, stone.darken(0.3f));
            } else {
                const int k = course * 7 + (x + shift) / 8;
                // Gives a whole brick one shade between -0.05 and +0.058. At x = 5 in course 1, k
                // = 7 + 9 / 8 = 8, 296 % 7 = 2, and v = 0.036 - 0.05 = -0.014.
                const auto v = static_cast<float>(((k * 37) % 7) * 0.018 - 0.05);
                PixelArt::pixel(img, ox + x, y, rgb(stone.r + v, stone.g + v, stone.b + v));
            }
            // Runs after the brick shade because it overwrites it: a light pixel in the top left
            // corner of each brick.
            if (bx == 1 && y % 5 == 1) PixelArt::pixel(img, ox + x, y, stone.lighten(0.2f));
        }
    }
}

}  // namespace

// clang-format off
const std::array<PixelTheme, 8> PixelArt::THEMES = {{
    {"meadow", rgb(0.42f, 0.68f, 0.32f), rgb(0.78f, 0.64f, 0.43f), rgb(0.9f, 0.83f, 0.6f), rgb(0.27f, 0.53f, 0.83f),
     rgb(0.64f, 0.63f, 0.66f), rgb(0.12f, 0.14f, 0.12f),
     {rgb(0.17f, 0.44f, 0.22f), rgb(0.26f, 0.57f, 0.28f), rgb(0.46f, 0.75f, 0.36f)}},
    {"forest", rgb(0.27f, 0.5f, 0.28f), rgb(0.56f, 0.44f, 0.3f), rgb(0.68f, 0.62f, 0.44f), rgb(0.2f, 0.42f, 0.58f),
     rgb(0.5f, 0.5f, 0.52f), rgb(0.08f, 0.1f, 0.08f),
     {rgb(0.09f, 0.28f, 0.16f), rgb(0.14f, 0.38f, 0.21f), rgb(0.25f, 0.5f, 0.29f)}},
    {"astral", rgb(0.2f, 0.22f, 0.38f), rgb(0.36f, 0.38f, 0.6f), rgb(0.45f, 0.48f, 0.7f), rgb(0.5f, 0.35f, 0.85f),
     rgb(0.4f, 0.42f, 0.6f), rgb(0.03f, 0.03f, 0.08f),
     {rgb(0.18f, 0.4f, 0.6f), rgb(0.3f, 0.6f, 0.85f), rgb(0.6f, 0.9f, 1.0f)}},
    {"abyss", rgb(0.26f, 0.14f, 0.16f), rgb(0.4f, 0.22f, 0.2f), rgb(0.45f, 0.3f, 0.25f), rgb(0.7f, 0.2f, 0.12f),
     rgb(0.36f, 0.26f, 0.26f), rgb(0.05f, 0.02f, 0.02f),
     {rgb(0.32f, 0.08f, 0.1f), rgb(0.5f, 0.12f, 0.14f), rgb(0.75f, 0.25f, 0.2f)}},
    {"desert", rgb(0.93f, 0.62f, 0.36f), rgb(1.0f, 0.8f, 0.55f), rgb(1.0f, 0.85f, 0.6f), rgb(0.35f, 0.7f, 0.9f),
     rgb(0.7f, 0.55f, 0.4f), rgb(0.2f, 0.12f, 0.06f),
     {rgb(0.55f, 0.35f, 0.2f), rgb(0.7f, 0.45f, 0.25f), rgb(0.85f, 0.6f, 0.35f)}},
    {"snow", rgb(0.9f, 0.92f, 0.96f), rgb(0.72f, 0.76f, 0.85f), rgb(0.85f, 0.88f, 0.95f), rgb(0.45f, 0.7f, 0.95f),
     rgb(0.6f, 0.62f, 0.7f), rgb(0.1f, 0.12f, 0.18f),
     {rgb(0.3f, 0.45f, 0.5f), rgb(0.75f, 0.82f, 0.9f), rgb(1, 1, 1)}},
    {"swamp", rgb(0.45f, 0.42f, 0.3f), rgb(0.4f, 0.32f, 0.25f), rgb(0.5f, 0.45f, 0.32f), rgb(0.3f, 0.5f, 0.35f),
     rgb(0.42f, 0.4f, 0.36f), rgb(0.06f, 0.08f, 0.05f),
     {rgb(0.2f, 0.28f, 0.15f), rgb(0.3f, 0.38f, 0.2f), rgb(0.45f, 0.5f, 0.3f)}},
    {"lair", rgb(0.33f, 0.29f, 0.37f), rgb(0.47f, 0.42f, 0.48f), rgb(0.52f, 0.47f, 0.42f), rgb(0.38f, 0.66f, 0.38f),
     rgb(0.42f, 0.4f, 0.46f), rgb(0.06f, 0.05f, 0.08f),
     {rgb(0.3f, 0.15f, 0.36f), rgb(0.43f, 0.22f, 0.48f), rgb(0.62f, 0.38f, 0.64f)}},
}};
// clang-format on

const PixelTheme& PixelArt::get_theme(std::string_view theme_name) {
    for (const PixelTheme& t : THEMES) {
        if (t.id == theme_name) return t;
    }
    // The fallback is the first entry, so meadow has to stay at the front of THEMES.
    return THEMES.front();
}

// Entries are stored under the full key, so "bush" and "bush:meadow" draw the same picture but
// take two entries. Unknown keys are cached too, as blank pictures.
engine::TexturePtr PixelArt::texture(std::string_view key) {
    auto& textures = cache();
    if (auto it = textures.find(key); it != textures.end()) return it->second;
    engine::TexturePtr made;
    if (key.starts_with("icon_")) {
        const std::string file = std::string(ITEM_DIR) + std::string(key.substr(5)) + ".png";
        if (engine::TextureCache::exists(file)) made = engine::TextureCache::load(file);
    }
    // Reached when there is no item file, and also when loading one gave null, so an icon falls
    // back to its drawn form.
    if (!made) made = engine::TextureAtlas::shared().add(draw(key));
    textures.emplace(std::string(key), made);
    return made;
}

// Cuts the key at the first colon and ignores anything after a second: "bush:snow:x" gives the
// name "bush" and the theme "snow". Icons and houses don't use the theme.
Image PixelArt::draw(std::string_view key) {
    const size_t colon = key.find(':');
    const std::string_view name = key.substr(0, colon);
    std::string_view theme_id = "meadow";
    if (colon != std::string_view::npos) {
        theme_id = key.substr(colon + 1);
        theme_id = theme_id.substr(0, theme_id.find(':'));
    }
    const PixelTheme& theme = get_theme(theme_id);
    if (name.starts_with("icon_")) return draw_icon(name.substr(5));
    if (name.starts_with("house_")) return draw_house(name.substr(6));
    if (name == "tiles") return draw_tiles(theme);
    bool known = false;
    Image prop = draw_prop(name, theme, known);
    // An unknown name gives a blank 1 x 1 image, so the caller gets a picture with a size in place
    // of the default image from draw_prop().
    return known ? prop : Image(1, 1);
}

// Replaces the pixel, alpha included, with no blending. That is why drawing with CLEAR cuts holes.
// rect() and line() don't test bounds themselves and leave that to set_pixel().
void PixelArt::pixel(Image& img, int x, int y, Color c) {
    img.set_pixel(x, y, c);
}

void PixelArt::rect(Image& img, int x, int y, int w, int h, Color c) {
    for (int yy = y; yy < y + h; ++yy) {
        for (int xx = x; xx < x + w; ++xx) pixel(img, xx, yy, c);
    }
}

// Radii of zero or less draw nothing, which also keeps the divisions valid. With centre 8, 8 and
// radii of 6, row 8 is filled from x = 2 to 13: the centre of x = 2 lies 5.5 from the middle, that
// of x = 1 lies 6.5.
void PixelArt::ellipse(Image& img, double cx, double cy, double rx, double ry, Color c) {
    if (rx <= 0.0 || ry <= 0.0) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - rx)) - 1);
    const int x1 = std::min(img.width() - 1, static_cast<int>(std::ceil(cx + rx)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - ry)) - 1);
    const int y1 = std::min(img.height() - 1, static_cast<int>(std::ceil(cy + ry)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) pixel(img, x, y, c);
        }
    }
}

// Points are pixel corners, not pixels: an edge at y = 10 makes row 9 the last one filled above
// it. Each call tests the whole image, which suits small pictures.
void PixelArt::polygon(Image& img, const std::vector<PixelPoint>& points, Color c) {
    if (points.size() < 3) return;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (inside_polygon(points, {x + 0.5, y + 0.5})) pixel(img, x, y, c);
        }
    }
}

void PixelArt::line(Image& img, int ax, int ay, int bx, int by, Color c) {
    // Stepping along the longer span leaves no gaps. From (3, 14) to (10, 5), n is 9 and step 1
    // rounds (3.78, 13) to (4, 13).
    const int n = std::max(std::abs(bx - ax), std::abs(by - ay));
    for (int i = 0; i <= n; ++i) {
        const double t = n == 0 ? 0.0 : static_cast<double>(i) / n;
        pixel(img, static_cast<int>(std::round(ax + (bx - ax) * t)),
              static_cast<int>(std::round(ay + (by - ay) * t)), c);
    }
}

void PixelArt::outline(Image& img, Color c) {
    // Without the copy, outline pixels just written would count as solid and the line would spread
    // right and down through the empty area.
    const Image copy = img;
    auto solid = [&](int x, int y) { return copy.contains(x, y) && copy.get_pixel(x, y).a > 0.5f; };
    const Color opaque = c.with_alpha(1.0f);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (copy.get_pixel(x, y).a > 0.1f) continue;
            if (solid(x + 1, y) || solid(x - 1, y) || solid(x, y + 1) || solid(x, y - 1))
                pixel(img, x, y, opaque);
        }
    }
}

// The seed is the same for every theme, so grass, stones and waves sit in the same places and only
// colours differ. Adding, removing or moving a generator call changes every random tile after it.
Image PixelArt::draw_tiles(const PixelTheme& theme) {
    Image img(TILE * TILE_COUNT, TILE);
    engine::Rng rng(engine::hash_text("tiles"));
    auto at = [](Tile t) { return static_cast<int>(t) * TILE; };
    ground_fill(img, at(GRASS), theme.grass, 0.03, rng);
    tufts(img, at(GRASS), theme.grass, 5, rng);
    ground_fill(img, at(GRASS2), theme.grass.darken(0.03f), 0.03, rng);
    tufts(img, at(GRASS2), theme.grass, 12, rng);
    ground_fill(img, at(FLOWERS), theme.grass, 0.03, rng);
    tufts(img, at(FLOWERS), theme.grass, 4, rng);
    flowers(img, at(FLOWERS), rng);
    ground_fill(img, at(PATH), theme.path, 0.035, rng);
    for (int i = 0; i < 6; ++i) {
        const int x = static_cast<int>(rng.randi_range(1, 14));
        const int y = static_cast<int>(rng.randi_range(1, 14));
        pixel(img, at(PATH) + x, y, theme.path.darken(0.22f));
        pixel(img, at(PATH) + x + 1, y, theme.path.lighten(0.12f));
    }
    ground_fill(img, at(SAND), theme.sand, 0.03, rng);
    for (int i = 0; i < 5; ++i) {
        const int x = static_cast<int>(rng.randi_range(1, 14));
        const int y = static_cast<int>(rng.randi_range(1, 14));
        pixel(img, at(SAND) + x, y, theme.sand.darken(0.15f));
    }
    ground_fill(img, at(WATER), theme.water, 0.015, rng);
    for (int row : {3, 9, 13}) {
        const int start = static_cast<int>(rng.randi_range(1, 8));
        const int length = static_cast<int>(rng.randi_range(3, 6));
        // The last lit x is at most 8 + 6 - 1 = 13, so a wave stays within its tile.
        for (int x = start; x < start + length; ++x)
            pixel(img, at(WATER) + x, row, theme.water.lighten(0.3f));
    }
    bricks(img, at(COBBLE), theme.cobble);
    ground_fill(img, at(VOID), theme.void_color, 0.02, rng);
    return img;
}

}  // namespace lomavia
