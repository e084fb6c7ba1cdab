/*
 * Turns the finished art held by the asset writer into enlarged PNG files for judging by eye.
 * write_review drives it all: it finds the floor and water sheets by path, paints a sample field
 * per floor block, sets props and figures on one of them, then writes the reviewed pictures singly
 * and grouped on contact sheets. Pointers to the writer's images are held meanwhile, so its
 * entries must stay in place until write_review returns.
 */
#include "tools/art_gen/review_sheets.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "tools/art_gen/paint.hpp"

namespace lomavia::art_gen {

namespace {

// Matches the whole path; null means there is no such entry, and callers have to check for it.
const Image* find(const AssetWriter& a, const std::string& rel) {
    for (const ReviewEntry& e : a.reviewed())
        if (e.path == rel) return &e.image;
    return nullptr;
}

// A sample field: "=" path, "~" water, "." grass, "," grass variant.
// clang-format off
const char* const kSample[] = {
    "......,.........~~~~..",
    "..=======.....~~~~~~~.",
    "..=.....=....~~~~~~~~.",
    "..=..,..=.....~~~~~~..",
    "..=.....==.....~~~....",
    "..=======......,......",
    "......=.....~.........",
    ".,....=....~~~...=....",
    "......=.....~....==...",
    "....====..,.......=...",
    "......................",
};
// clang-format on

// The water block recoloured for a theme block the way the game's atlas does:
// each reference-block colour maps to the theme block's colour at the same spot.
Image themed_water(const Image& floor, const Image& water, int bx, int by) {
    std::vector<std::pair<Color, Color>> swap;
    for (int y = 0; y < 112; ++y)
        for (int x = 0; x < 176; ++x) {
            // The reference block is 11 x 7 tiles starting at tile row 7, hence 176 x 112 pixels
            // from y 112. Pixels with alpha up to 127 give no pair.
            if (floor.rgba8(x, 112 + y)[3] <= 127) continue;
            swap.emplace_back(floor.get_pixel(x, 112 + y), floor.get_pixel(bx * 16 + x, by * 16 + y));
        }
    // last position wins, as in the atlas
    std::vector<std::pair<Color, Color>> unique;
    // Walking backwards and keeping the first pair met for a source colour leaves one target for
    // each: when a colour occurs at two places with different targets, the later place decides.
    for (auto it = swap.rbegin(); it != swap.rend(); ++it) {
        bool seen = false;
        for (auto& u : unique) seen = seen || u.first == it->first;
        if (!seen) unique.push_back(*it);
    }
    Image out = water;
    out.recolor(unique);
    return out;
}

Image ground_sample(const Image& floor, const Image& raw_water, int bx, int by) {
    Image water = themed_water(floor, raw_water, bx, by);
    // Indexed by the neighbour mask; each pair is the column and row within a 4 x 4 group of
    // joined tiles. Mask 15, joined all round, gives the middle tile {1, 1}; mask 6, joined right
    // and below, gives the top left corner {0, 0}.
    static const int kAuto[16][2] = {{3, 3}, {3, 2}, {0, 3}, {0, 2}, {3, 0}, {3, 1}, {0, 0}, {0, 1},
                                     {2, 3}, {2, 2}, {1, 3}, {1, 2}, {2, 0}, {2, 1}, {1, 0}, {1, 1}};
    // The width comes from the first row alone, so all rows of kSample must be equally long.
    int h = static_cast<int>(std::size(kSample)), w = static_cast<int>(std::string(kSample[0]).size());
    Image out(w * 16, h * 16);
    auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return '\0';
        return kSample[y][x];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            char c = at(x, y);
            if (c == '=' || c == '~') {
                auto same = [&](int dx, int dy) {
                    char n = at(x + dx, y + dy);
                    // Outside the field counts as joined, so a path runs off the picture instead
                    // of ending at its border.
                    return n == '\0' || n == c;
                };
                int mask = (same(0, -1) ? 1 : 0) | (same(1, 0) ? 2 : 0) | (same(0, 1) ? 4 : 0) |
                           (same(-1, 0) ? 8 : 0);
                int tc = kAuto[mask][0], tr = kAuto[mask][1];
                if (c == '=')
                    out.blit(floor, {(bx + tc) * 16, (by + tr) * 16, 16, 16}, x * 16, y * 16);
                else
                    out.blit(water, {tc * 16, 96 + tr * 16, 16, 16}, x * 16, y * 16);
            } else {
                // Commas take variants 1 to 4 from their position, so the field looks the same on
                // every run: x 6, y 0 gives 1 + 6 % 4 = 3.
                int variant = c == ',' ? 1 + (x + y) % 4 : 0;
                out.blit(floor, {(bx + variant) * 16, (by + 5) * 16, 16, 16}, x * 16, y * 16);
            }
        }
    return out;
}

// A little village corner: ground, props and a few figures together, to judge
// how the pieces sit next to each other.
Image scene(const AssetWriter& a, const Image& ground) {
    Image out = ground;
    auto sprite = [&](const std::string& rel, engine::PixelRect r, int x, int y) {
        const Image* img = find(a, rel);
        if (!img) return;
        // Cropping to the opaque part makes x, y the point where the sprite stands: a cut 10 wide
        // and 14 high at 200, 124 gets its top left corner at 195, 110.
        Image cut = img->crop(r).crop_to_opaque();
        out.blend(cut, x - cut.width() / 2, y - cut.height());
    };
    const std::string t = "ninja_adventure/tiles/", act = "ninja_adventure/actors/";
    sprite(t + "TilesetHouse.png", {192, 0, 64, 48}, 216, 96);
    sprite(t + "TilesetNature.png", {256, 0, 32, 32}, 40, 40);
    sprite(t + "TilesetNature.png", {48, 288, 48, 48}, 300, 64);
    sprite(t + "TilesetNature.png", {0, 0, 32, 32}, 330, 150);
    sprite(t + "TilesetNature.png", {256, 128, 32, 32}, 150, 140);
    sprite(t + "TilesetNature.png", {0, 160, 16, 16}, 180, 120);
    sprite(t + "TilesetElement.png", {96, 48, 16, 32}, 250, 110);
    sprite(t + "TilesetElement.png", {0, 48, 32, 32}, 120, 100);
    sprite(act + "c_oldman.png", {0, 0, 16, 16}, 200, 124);
    sprite(act + "c_woman.png", {48, 16, 16, 16}, 96, 150);
    sprite(act + "m_slime2.png", {0, 0, 16, 16}, 60, 110);
    sprite(act + "m_beast2.png", {48, 16, 16, 16}, 280, 170);
    sprite(act + "m_mushroom.png", {0, 16, 16, 16}, 20, 160);
    sprite(act + "a_chicken.png", {0, 0, 16, 16}, 170, 165);
    return out;
}

void save(const std::string& path, const Image& img, int scale) {
    std::string err;
    if (!img.resized_nearest(img.width() * scale, img.height() * scale).save_png(path, &err))
        std::fprintf(stderr, "art_gen: %s\n", err.c_str());
}

Image contact_sheet(const AssetWriter& a, Review group, const std::string& filter = "", int max_w = 520) {
    const int pad = 6;
    int x = pad, y = pad, row_h = 0, width = 0;
    struct Spot {
        const Image* img;
        int x, y;
    };
    std::vector<Spot> spots;
    for (const ReviewEntry& e : a.reviewed()) {
        if (e.group != group || e.path.find(filter) == std::string::npos) continue;
        // Capped so that even a wide picture fits an empty row and the sheet stays within max_w.
        int w = std::min(e.image.width(), max_w - 2 * pad);
        // With max_w 520, three pictures 200 wide start at 6, at 212 and, since 418 + 200 + 6 is
        // too much, at 6 in the next row.
        if (x + w + pad > max_w) {
            x = pad;
            y += row_h + pad;
            row_h = 0;
        }
        spots.push_back({&e.image, x, y});
        x += w + pad;
        row_h = std::max(row_h, e.image.height());
        width = std::max(width, x);
    }
    // The size is known only after the layout pass, so painting waits until here. When nothing
    // matches, the result is a 1 x 12 sheet.
    Image sheet(std::max(width, 1), y + row_h + pad, Color{0.32f, 0.36f, 0.3f});
    for (const Spot& s : spots) sheet.blend(*s.img, s.x, s.y);
    return sheet;
}

}  // namespace

void write_review(const AssetWriter& assets, const std::string& review_dir) {
    std::error_code ec;
    std::filesystem::create_directories(review_dir, ec);
    const Image* floor = find(assets, "ninja_adventure/tiles/TilesetFloor.png");
    const Image* water = find(assets, "ninja_adventure/tiles/TilesetWater.png");
    if (floor && water) {
        // Column and row of each block in tiles; 0, 7 is the reference block itself, whose water
        // keeps its colours.
        const int blocks[6][2] = {{0, 7}, {11, 7}, {0, 0}, {11, 0}, {0, 14}, {11, 14}};
        for (auto& b : blocks)
            save(review_dir + "/ground_" + std::to_string(b[0]) + "_" + std::to_string(b[1]) + ".png",
                 ground_sample(*floor, *water, b[0], b[1]), 3);
        save(review_dir + "/scene.png", scene(assets, ground_sample(*floor, *water, 0, 7)), 3);
        save(review_dir + "/tiles_floor.png", *floor, 2);
        save(review_dir + "/tiles_water.png", *water, 3);
    }
    std::filesystem::create_directories(review_dir + "/zoom", ec);
    for (const ReviewEntry& e : assets.reviewed()) {
        if (e.group == Review::none) continue;
        std::string name = e.path;
        // Slashes left in the name would point to subfolders that are not created here.
        std::replace(name.begin(), name.end(), '/', '_');
        // The factor is 1600 / width held between 2 and 6: a 320-pixel sheet is enlarged 5 times,
        // a 64-pixel one 6 times.
        int scale = std::max(2, std::min(6, 1600 / std::max(e.image.width(), 1)));
        Image back(e.image.width(), e.image.height(), Color{0.32f, 0.36f, 0.3f});
        back.blend(e.image, 0, 0);
        save(review_dir + "/zoom/" + name, back, scale);
    }
    save(review_dir + "/contact_actors.png", contact_sheet(assets, Review::actor), 3);
    save(review_dir + "/contact_monsters.png", contact_sheet(assets, Review::actor, "actors/m_", 420), 3);
    save(review_dir + "/contact_townsfolk.png", contact_sheet(assets, Review::actor, "actors/c_", 420), 3);
    save(review_dir + "/contact_side_views.png", contact_sheet(assets, Review::actor, "actors/a_", 300), 5);
    save(review_dir + "/contact_mounts.png", contact_sheet(assets, Review::actor, "actors/mount_", 300), 4);
    save(review_dir + "/contact_effects.png", contact_sheet(assets, Review::effect), 2);
    save(review_dir + "/contact_props.png", contact_sheet(assets, Review::tile), 1);
    save(review_dir + "/contact_items.png", contact_sheet(assets, Review::item), 3);
}

}  // namespace lomavia::art_gen
