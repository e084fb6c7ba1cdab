/*
 * Turns a map's definition and character grid into a scene: ground tiles, invisible blockers,
 * sprites, merged collision, a minimap, critters, chests and portals. build() drives it all in a
 * fixed order, since painting fills the per-cell ground classes and blocker flags that collision
 * and the placing of critters and chests then read. Nodes that belong to other systems come from
 * optional hooks, while the spots and records are kept here whether or not a hook gives a node.
 * The remaining methods answer questions about cells and positions from the same grid and flags.
 */
#include "game/world/world_map.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/rng.hpp"
#include "engine/physics/cell_merger.hpp"
#include "engine/render/canvas_modulate.hpp"
#include "engine/render/sprite.hpp"
#include "game/art/pixel_art.hpp"
#include "game/art/rgba_color.hpp"
#include "game/art/tile_art.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector2i;

// The same characters as MapGen::WALKABLE; is_open() also asks that no object's footprint covers
// the cell.
constexpr std::string_view OPEN_CHARS = ".,=sf";
// Objects with grass under them whatever stands to their left; other objects take over the ground
// of their left neighbour.
constexpr std::string_view GRASS_OBJECTS = "Tpbrtcm";
// What fill_inner_corners() may flood. Roads, cobbles, sand and buildings are left out, so a lake
// does not eat into them.
constexpr std::string_view FILLABLE = ".fTpbrtcm";
constexpr Color BUILDING{0.75f, 0.35f, 0.25f};
constexpr int INNER_CORNER_PASSES = 3;
constexpr double GRASS_VARIANT_CHANCE = 0.08;
constexpr double DIRT_CHANCE = 0.04;
constexpr int SMALL_CHESTS = 3;
constexpr int SMALL_CHEST_ATTEMPTS = 25;
constexpr int BIG_CHEST_ATTEMPTS = 80;
// In cells, while WATER_REACH below is in pixels.
constexpr double CHEST_SPACING = 10.0;
constexpr float WATER_REACH = 26.0f;
constexpr std::array<std::string_view, 3> FLOWERS = {"flower_sun", "flower_red", "flower_white"};

Vector2i to_vec(MapCell c) {
    return {c.x, c.y};
}

double cell_distance(MapCell a, MapCell b) {
    return std::hypot(double(a.x - b.x), double(a.y - b.y));
}

// Ground class of a grid character, or -1 for one that stands on its left neighbour's.
int class_of(char ch) {
    switch (ch) {
        case '.':
        case 'f':
            return WorldMap::GRASS;
        case ',':
        case '=':
        case 's':
            return WorldMap::PATH;
        case '~':
            return WorldMap::WATER;
        case 'v':
            return WorldMap::VOID;
        default:
            return GRASS_OBJECTS.find(ch) != std::string_view::npos ? WorldMap::GRASS : -1;
    }
}

}  // namespace

// The flower 'f' has no entry: it blocks nothing, so paint() hands it to place_flower() instead of
// place_object().
const std::array<WorldMap::ObjectDef, 16> WorldMap::OBJECTS = {{
    {'T', "tree_round", true, true},
    {'p', "tree_pine", true, true},
    {'b', "bush", true, true},
    {'r', "rock", false, true},
    {'t', "stump", false, true},
    {'c', "crystal", false, true},
    {'m', "mushroom_deco", false, true},
    {'H', "house_red", false, false, {4, 2}},
    {'J', "house_blue", false, false, {4, 2}},
    {'K', "house_green", false, false, {4, 2}},
    {'W', "well", false, false, {2, 1}},
    {'S', "stall", false, false, {3, 1}},
    {'O', "fountain", false, false, {2, 2}},
    {'L', "lamp"},
    {'n', "sign"},
    {'F', "fence"},
}};

const WorldMap::ObjectDef* WorldMap::object(char ch) {
    for (const ObjectDef& o : OBJECTS) {
        if (o.ch == ch) return &o;
    }
    return nullptr;
}

// Drawn on the first call and shared by all lamps and fountains after that. The distance is scaled
// to 1 at the image's edge and capped there, so a corner pixel, at about 1.38, takes the fully
// transparent outer colour and the square outline does not show.
engine::TexturePtr WorldMap::glow_texture() {
    static engine::TexturePtr glow = [] {
        constexpr int kSize = 48;
        engine::Image img(kSize, kSize);
        const Color inner{1.0f, 0.85f, 0.5f, 0.75f}, outer{1.0f, 0.7f, 0.3f, 0.0f};
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
                img.set_pixel(x, y, inner.lerp(outer, std::min(1.0f, d)));
            }
        }
        return engine::Texture::from_image(std::move(img), engine::TextureFilter::linear);
    }();
    return glow;
}

// Layers are added and not replaced, so a map object is to be built once. An empty hook is
// skipped, and a hook may return null to add nothing.
void WorldMap::build(std::string_view id, const WorldMapHooks& hooks) {
    map_id = std::string(id);
    def = MapDB::get_def(id);
    MapLayout lay = MapDB::layout(id);
    grid = std::move(lay.grid);
    size = {grid.empty() ? 0 : static_cast<int>(grid.front().size()), static_cast<int>(grid.size())};
    // Rows are cut or padded with grass to the first row's width, so grid[y][x] is in range for
    // each x below size.x.
    for (auto& row : grid) row.resize(static_cast<size_t>(size.x), '.');
    bounds = engine::Rect2(0, 0, float(size.x * TILE), float(size.y * TILE));
    player_spawn = cell_center(lay.spawn);
    npc_spawns = std::move(lay.npcs);
    enemy_spawns = std::move(lay.enemies);
    // Collected ahead of the portal records, which are made last, because spawn_chests() measures
    // distances to these cells.
    portal_cells_.clear();
    for (const PortalSlot& slot : lay.portals) portal_cells_.push_back(slot.place.cell);

    ground = emplace_child<engine::TileMap>("Ground");
    blockers = emplace_child<engine::TileMap>("Blockers");
    collision = emplace_child<engine::StaticBody>("Collision");
    decals = emplace_child<engine::CanvasItem>("Decals");
    actors = emplace_child<engine::CanvasItem>("Actors");
    // Actors are drawn in order of their y, which is why place_object() puts a sprite's position
    // at its foot and lifts the picture with the offset.
    actors->y_sort_enabled = true;
    fx = emplace_child<engine::CanvasItem>("FX");

    light_tint = def.tint ? to_color(*def.tint) : Color::white();
    // An outdoor map counts as day_night even without a hook; its tint goes to the hook as the
    // base colour instead of becoming a fixed CanvasModulate.
    if (outdoor()) {
        light = MapLight::day_night;
        if (hooks.day_night) {
            if (auto node = hooks.day_night(*this, light_tint)) add_child_node(std::move(node));
        }
    } else if (def.tint) {
        light = MapLight::fixed_tint;
        auto tint = std::make_unique<engine::CanvasModulate>("Tint");
        tint->color = light_tint;
        add_child(std::move(tint));
    }

    // The order matters: filling changes the grid that paint() reads, and paint() sets classes_
    // and blocker_, which the collision, critter and chest steps test. Filling later would leave
    // land tiles where the grid says water.
    fill_inner_corners();
    paint();
    make_collision();
    make_minimap();
    spawn_critters(hooks);
    spawn_chests(hooks);
    if (hooks.ambience) {
        if (auto node = hooks.ambience(*this, bounds, def.clouds, def.rays)) add_child_node(std::move(node));
    }
    if (!def.weather.empty() && hooks.weather) {
        if (auto node = hooks.weather(*this, def.weather)) add_child_node(std::move(node));
    }
    // An instance calls the hook even with no music named, while another map without music leaves
    // the player alone.
    if (!def.music.empty() || def.instance) {
        if (hooks.play_music) hooks.play_music(def.music);
    }
    portals.clear();
    for (const PortalSlot& slot : lay.portals) {
        PortalRecord rec{
            .id = slot.id, .cell = slot.place.cell, .def = slot.place.def, .label = slot.place.def.label};
        // The target is checked with has() before its definition is read. A label "Forest" leading
        // to a map with levels "3-5" becomes "Forest (Lv 3-5)"; an empty label stays empty.
        if (!rec.label.empty() && MapDB::has(rec.def.to) && !MapDB::get_def(rec.def.to).levels.empty()) {
            rec.label += " (Lv " + MapDB::get_def(rec.def.to).levels + ")";
        }
        if (hooks.portal) {
            if (auto node = hooks.portal(*this, rec.def, rec.label)) {
                node->position = cell_center(rec.cell);
                rec.node = decals->add_child(std::move(node));
            }
        }
        // Stored even when no node was made, because portal() and arrival_point() work from the
        // records alone.
        portals.push_back(std::move(rec));
    }
}

// The autotile sets have no inner corners: land that touches a water area
// only diagonally becomes water.
void WorldMap::fill_inner_corners() {
    auto water = [&](int x, int y) { return grid[y][x] == '~'; };
    // Filling a corner can complete a new cross of water, so the scan repeats until a pass changes
    // nothing, three times at most.
    for (int pass = 0; pass < INNER_CORNER_PASSES; ++pass) {
        bool changed = false;
        // The outermost cells are not used as centres, which keeps the x and y offsets of one
        // inside the grid.
        for (int y = 1; y + 1 < size.y; ++y) {
            for (int x = 1; x + 1 < size.x; ++x) {
                // Only water with water on all four sides counts. Its autotile mask is 15 whatever
                // its diagonals hold, so land at a diagonal could not be shown by the tile.
                if (!water(x, y) || !water(x, y - 1) || !water(x, y + 1) || !water(x - 1, y) ||
                    !water(x + 1, y))
                    continue;
                for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
                    char& c = grid[y + dy][x + dx];
                    if (FILLABLE.find(c) != std::string_view::npos) {
                        c = '~';
                        changed = true;
                    }
                }
            }
        }
        if (!changed) break;
    }
}

// Grass is the answer outside the map and before paint() has filled the classes.
WorldMap::Ground WorldMap::ground_class(MapCell cell) const {
    if (!inside(cell) || classes_.empty()) return GRASS;
    return static_cast<Ground>(classes_[index(cell)]);
}

void WorldMap::paint() {
    const std::string theme = theme_of(def);
    object_textures_.clear();
    classes_.assign(static_cast<size_t>(size.x * size.y), GRASS);
    blocker_.assign(classes_.size(), 0);
    for (int y = 0; y < size.y; ++y) {
        int left = GRASS;
        for (int x = 0; x < size.x; ++x) {
            int cls = class_of(grid[y][x]);
            // An object without a ground of its own continues what lies to its left, so in "=L="
            // the lamp stands on road. Void is not continued, and a row starts as if grass lay
            // before it.
            if (cls < 0) cls = left == VOID ? GRASS : left;
            classes_[index({x, y})] = static_cast<uint8_t>(cls);
            left = cls;
        }
    }

    auto ground_set = std::make_shared<engine::TileSet>(TILE);
    ground_set->collision_layer = WORLD_LAYER;
    const int atlas = ground_set->add_atlas_source(TileArt::atlas(theme));
    // Collision belongs to the tile, not the cell: the atlas rows from WATER_ROW down block, and
    // so does the void tile.
    for (int ty = TileArt::WATER_ROW; ty < TileArt::ATLAS_ROWS; ++ty) {
        for (int tx = 0; tx < TileArt::ATLAS_COLUMNS; ++tx)
            ground_set->set_tile_collision(atlas, {tx, ty}, true);
    }
    ground_set->set_tile_collision(atlas, TileArt::VOID_TILE, true);
    ground->set_tile_set(ground_set);
    auto blocker_set = std::make_shared<engine::TileSet>(TILE);
    blocker_set->collision_layer = WORLD_LAYER;
    // A source without a picture: its cells only block, and the visible object is a separate
    // sprite.
    blocker_set->set_source_collision(blocker_set->add_atlas_source(nullptr), true);
    blockers->set_tile_set(blocker_set);

    // Seeded from the map id, so a map looks the same on each build. Ground, objects and flowers
    // share this generator, so one draw more or less in a cell shifts the look of the cells after
    // it.
    engine::Rng rng(engine::hash_text(map_id));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const MapCell cell{x, y};
            const char ch = grid[y][x];
            const Ground cls = ground_class(cell);
            Vector2i tile = TileArt::GRASS_TILE;
            if (cls == GRASS) {
                // The draw stands first in the condition, so a grass cell uses it up whether or
                // not it holds a flower; a flower cell takes a variant in either case.
                if (rng.randf() < GRASS_VARIANT_CHANCE || ch == 'f')
                    tile = TileArt::GRASS_VARIANTS[rng.next_u32() % 4];
            } else if (cls == VOID) {
                tile = TileArt::VOID_TILE;
            } else {
                int mask = 0;
                const MapCell sides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
                for (int i = 0; i < 4; ++i) {
                    const MapCell n = cell + sides[i];
                    // Bits 1, 2, 4 and 8 stand for above, right, below and left. A cell with
                    // different ground only above gets 2 + 4 + 8 = 14. Off-map neighbours count as
                    // equal, so roads and lakes run out over the map's edge without a border.
                    if (!inside(n) || ground_class(n) == cls) mask |= 1 << i;
                }
                tile = TileArt::autotile(mask, cls == WATER);
                // Dirt appears only inside a path, where the mask is 15, because an edge cell
                // needs its border tile.
                if (cls == PATH && mask == 15 && rng.randf() < DIRT_CHANCE) {
                    tile = TileArt::DIRT_VARIANTS[rng.next_u32() % 2];
                }
            }
            ground->set_cell(0, to_vec(cell), atlas, tile);
            if (const ObjectDef* obj = object(ch)) {
                place_object(*obj, cell, rng);
            } else if (ch == 'f') {
                place_flower(cell, rng);
            }
        }
    }
}

void WorldMap::place_object(const ObjectDef& obj, MapCell cell, engine::Rng& rng) {
    for (int dy = 0; dy < obj.foot.y; ++dy) {
        for (int dx = 0; dx < obj.foot.x; ++dx) {
            // The footprint grows right and up from the object's letter: a 4 x 2 house at cell
            // (10, 5) covers x 10 to 13 and y 4 to 5.
            const MapCell c{cell.x + dx, cell.y - dy};
            if (!inside(c)) continue;
            blocker_[index(c)] = 1;
            blockers->set_cell(0, to_vec(c), 0, {0, 0});
        }
    }
    std::string key(obj.tex);
    // A fence with another to its left or right is drawn lengthwise; a lone post or a vertical run
    // gets the upright picture.
    if (obj.ch == 'F')
        key = (char_at(cell + MapCell{-1, 0}) == 'F' || char_at(cell + MapCell{1, 0}) == 'F') ? "fence_h"
                                                                                              : "fence_v";
    const engine::TexturePtr tex = object_texture(obj, key);

    auto sprite = std::make_unique<engine::Sprite>(std::string(obj.tex));
    sprite->texture = tex;
    // Centred over the footprint, its bottom edge on the lower edge of the object's row.
    Vector2 origin{(cell.x + obj.foot.x / 2.0f) * TILE, float((cell.y + 1) * TILE - 2)};
    // The position is 2 px above the row's lower edge and the offset makes up for it: a picture 32
    // px high moves by -14 and so spans -30 to +2 around the origin.
    sprite->offset = {0.0f, 2.0f - tex->height() / 2.0f};
    // Only x is shifted, so the drawing order by y stays as the grid gives it.
    if (obj.jitter) {
        origin.x += static_cast<float>(rng.randf_range(-2.5, 2.5));
        sprite->flip_h = rng.randf() < 0.5;
    }
    sprite->position = origin;
    actors->add_child(std::move(sprite));

    if (obj.ch == 'O') fountains.push_back(origin - Vector2{0.0f, 8.0f});
    if (obj.ch == 'L' || obj.ch == 'O') {
        const bool lamp = obj.ch == 'L';
        auto glow = std::make_unique<engine::Sprite>("Glow");
        glow->texture = glow_texture();
        // The picture's top lies at 2 minus its height from the origin, so the glow is centred 4
        // px below the top of a lamp and 12 px below that of a fountain.
        glow->position = origin + Vector2{0.0f, float(-tex->height() + (lamp ? 6 : 14))};
        const float s = lamp ? 1.6f : 2.2f;
        glow->scale = {s, s};
        glow->blend_mode = engine::BlendMode::additive;
        // Starts fully transparent; it shows once something that finds it through the group raises
        // the alpha.
        glow->modulate = Color(1, 1, 1, 0);
        glow->add_to_group(LIGHTS_GROUP);
        decals->add_child(std::move(glow));
    }
}

std::string WorldMap::theme_of(const MapDef& map_def) {
    return map_def.theme.empty() ? "meadow" : map_def.theme;
}

// A TileArt prop wins; PixelArt is the fallback. Its key carries the theme only for themed kinds,
// as in "bush:meadow", so the others share one texture across themes.
engine::TexturePtr WorldMap::object_texture(const ObjectDef& obj, const std::string& key,
                                            const std::string& theme) {
    engine::TexturePtr tex = TileArt::prop(key, theme);
    return tex ? tex : PixelArt::texture(obj.themed ? key + ":" + theme : key);
}

// A map places the same few kinds hundreds of times; the art caches' keys
// are worked out once per kind.
engine::TexturePtr WorldMap::object_texture(const ObjectDef& obj, const std::string& key) {
    auto it = object_textures_.find(key);
    // Keyed by texture name and not by character, because a fence has two pictures. The theme is
    // not part of the key, so paint() clears the map before it starts.
    if (it == object_textures_.end())
        it = object_textures_.emplace(key, object_texture(obj, key, theme_of(def))).first;
    return it->second;
}

// Fills the art caches for a map without building it, which is why the returned textures are
// dropped. The names must match those that paint(), place_object() and place_flower() ask for, or
// the art is still drawn during build().
void WorldMap::draw_art(std::string_view map_id) {
    const std::string theme = theme_of(MapDB::get_def(map_id));
    TileArt::atlas(theme);
    const MapLayout lay = MapDB::layout(map_id);
    // Gathers each character once, so the lookups below run per kind and not per cell.
    std::string kinds;
    for (const std::string& row : lay.grid)
        for (const char ch : row)
            if (kinds.find(ch) == std::string::npos) kinds += ch;
    for (const char ch : kinds) {
        const ObjectDef* obj = object(ch);
        if (ch == 'f') {
            // All kinds are prepared, since the one a cell gets is known only when paint() draws
            // it.
            for (std::string_view flower : FLOWERS) TileArt::prop_texture(flower);
        } else if (obj && obj->ch == 'F') {
            object_texture(*obj, "fence_h", theme);
            object_texture(*obj, "fence_v", theme);
        } else if (obj) {
            object_texture(*obj, std::string(obj->tex), theme);
        }
        if (ch == 'L' || ch == 'O') glow_texture();
    }
}

// Takes three draws in a fixed order, kind, x and y. The sprite goes to the decals, which are not
// sorted by y as the actors are, and no blocker is set.
void WorldMap::place_flower(MapCell cell, engine::Rng& rng) {
    auto sprite = std::make_unique<engine::Sprite>("Flower");
    sprite->texture = TileArt::prop_texture(FLOWERS[rng.next_u32() % FLOWERS.size()]);
    const float dx = static_cast<float>(rng.randf_range(-3.0, 3.0));
    const float dy = static_cast<float>(rng.randf_range(-3.0, 3.0));
    sprite->position = cell_center(cell) + Vector2{dx, dy};
    decals->add_child(std::move(sprite));
}

// Joins blocked cells into larger rectangles, so the body carries fewer shapes than one per cell.
// It needs the classes and blocker flags from paint().
void WorldMap::make_collision() {
    const auto rects = engine::CellMerger::merge(size.x, size.y, [&](int x, int y) {
        return is_blocked({x, y});
    });
    collision_rects_ = static_cast<int>(rects.size());
    collision->set_collision_layer(WORLD_LAYER);
    // The body looks for nothing itself; others meet it through its layer.
    collision->set_collision_mask(0);
    collision->add_shapes(engine::CellMerger::to_shapes(rects, float(TILE)));
}

void WorldMap::make_minimap() {
    const PixelTheme& t = PixelArt::get_theme(def.theme);
    // An empty grid still gives a 1 x 1 image instead of one without pixels.
    engine::Image img(std::max(1, size.x), std::max(1, size.y));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Color c = t.grass;
            switch (grid[y][x]) {
                case 'T':
                case 'p':
                    c = t.leaf[0].darken(0.2f);
                    break;
                case '~':
                    c = t.water;
                    break;
                case '=':
                    c = t.path;
                    break;
                case ',':
                    c = t.cobble;
                    break;
                case 's':
                    c = t.sand;
                    break;
                case 'H':
                case 'J':
                case 'K':
                case 'S':
                case 'W':
                case 'O':
                    c = BUILDING;
                    break;
                // Fences, lamps, signs, rocks and other small things keep the grass colour.
                default:
                    break;
            }
            img.set_pixel(x, y, c);
        }
    }
    // Houses need a second pass: their footprint reaches right of the letter, where the first pass
    // would paint over it as it moves along the row. The 4 x 2 block matches the footprint in
    // OBJECTS.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const char ch = grid[y][x];
            if (ch != 'H' && ch != 'J' && ch != 'K') continue;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 4; ++dx) img.set_pixel(x + dx, y - dy, BUILDING);
            }
        }
    }
    minimap = engine::Texture::from_image(std::move(img));
}

void WorldMap::spawn_critters(const WorldMapHooks& hooks) {
    critter_spots.clear();
    const MapCell centre{size.x / 2, size.y / 2};
    // Keeps critters within a square around the middle: on a 60 x 40 map the radius is 20 - 3 = 17
    // cells.
    const int radius = std::min(size.x, size.y) / 2 - 3;
    for (const CritterEntry& entry : def.critters) {
        for (int i = 0; i < entry.count; ++i) {
            // Drawn from the global generator, so unlike chests the critters are not tied to the
            // map's id.
            CritterSpot spot{entry.kind, random_open_cell(centre, radius)};
            critter_spots.push_back(spot);
            if (!hooks.critter) continue;
            if (auto node = hooks.critter(*this, spot)) {
                if (auto* item = dynamic_cast<engine::CanvasItem*>(node.get()))
                    item->position = cell_center(spot.cell);
                actors->add_child_node(std::move(node));
            }
        }
    }
}

void WorldMap::spawn_chests(const WorldMapHooks& hooks) {
    chest_spots.clear();
    // Maps without levels and the instance map get no chests.
    if (def.levels.empty() || map_id == MapDB::INSTANCE_ID) return;
    // One above the map's lowest level and at least 1: a low of 4 gives 5.
    const int level = std::max(1, def.level_low() + 1);
    // A generator apart from the one in paint(), so a change in the number of decoration draws
    // does not move the chests. Their cells are part of their ids and must stay put.
    engine::Rng rng(engine::hash_text(map_id + "chests"));
    // Three small chests come first and the big one last, so the big one also keeps its distance
    // from the small ones.
    for (int n = 0; n <= SMALL_CHESTS; ++n) {
        const bool big = n == SMALL_CHESTS;
        const int attempts = big ? BIG_CHEST_ATTEMPTS : SMALL_CHEST_ATTEMPTS;
        std::optional<MapCell> best;
        double best_score = -std::numeric_limits<double>::infinity();
        for (int a = 0; a < attempts; ++a) {
            const MapCell c{static_cast<int>(rng.randi_range(3, size.x - 4)),
                            static_cast<int>(rng.randi_range(3, size.y - 4))};
            // Roads are open ground but stay free of chests.
            if (!is_open(c) || char_at(c) == '=') continue;
            const bool crowded = std::any_of(chest_spots.begin(), chest_spots.end(), [&](const ChestSpot& s) {
                return cell_distance(c, s.cell) < CHEST_SPACING;
            });
            if (crowded) continue;
            // The big chest scores by its nearest portal, so the cell deepest in the map wins: 12
            // cells from one exit and 30 from another scores 12. With no portals the score stays
            // infinite and the first valid cell is kept. A small chest gets a random score, which
            // picks any valid try.
            double score = std::numeric_limits<double>::infinity();
            if (big) {
                for (MapCell p : portal_cells_) score = std::min(score, cell_distance(c, p));
            } else {
                score = rng.randf();
            }
            if (score > best_score) {
                best_score = score;
                best = c;
            }
        }
        // When no try fits, this chest is left out and the loop goes on to the next.
        if (!best) continue;
        // The id is built from map and cell, such as "forest:12:30", so moving a chest gives it a
        // new id.
        ChestSpot spot{map_id + ":" + std::to_string(best->x) + ":" + std::to_string(best->y), *best, big,
                       level};
        chest_spots.push_back(spot);
        if (!hooks.chest) continue;
        if (auto node = hooks.chest(*this, spot)) {
            if (auto* item = dynamic_cast<engine::CanvasItem*>(node.get()))
                item->position = cell_center(spot.cell);
            actors->add_child_node(std::move(node));
        }
    }
}

Vector2 WorldMap::cell_center(MapCell cell) {
    return {float(cell.x * TILE + TILE / 2), float(cell.y * TILE + TILE / 2)};
}

const WorldMap::PortalRecord* WorldMap::portal(std::string_view id) const {
    for (const PortalRecord& p : portals) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

// Puts the hero three cells into the map from the portal. On a map 60 wide, a portal at (59, 20)
// is on the right edge, so the arrival cell is (56, 20). Side edges are tested before the top, and
// any other portal steps upwards. An unknown id gives the spawn point.
Vector2 WorldMap::arrival_point(std::string_view portal_id) const {
    const PortalRecord* p = portal(portal_id);
    if (!p) return player_spawn;
    MapCell step{0, -1};
    if (p->cell.x <= 1)
        step = {1, 0};
    else if (p->cell.x >= size.x - 2)
        step = {-1, 0};
    else if (p->cell.y <= 1)
        step = {0, 1};
    return cell_center(p->cell + step * 3);
}

// The null character stands for off the map, so neighbour tests such as those for fences and water
// simply do not match.
char WorldMap::char_at(MapCell cell) const {
    return inside(cell) ? grid[cell.y][cell.x] : '\0';
}

bool WorldMap::is_open(MapCell cell) const {
    if (!inside(cell)) return false;
    const char ch = grid[cell.y][cell.x];
    // The blocker flag is needed besides the character, because a footprint can cover cells that
    // still hold a ground character.
    return OPEN_CHARS.find(ch) != std::string_view::npos && (blocker_.empty() || !blocker_[index(cell)]);
}

// Not the opposite of is_open(): a cell off the map is neither open nor blocked.
bool WorldMap::is_blocked(MapCell cell) const {
    if (!inside(cell)) return false;
    const Ground cls = ground_class(cell);
    return cls == WATER || cls == VOID || (!blocker_.empty() && blocker_[index(cell)]);
}

// Gives up after 80 tries and returns the given cell unchecked, so the result can be a cell that
// is not open.
MapCell WorldMap::random_open_cell(MapCell near, int radius) const {
    engine::Rng& rng = engine::global_rng();
    for (int i = 0; i < 80; ++i) {
        const int dx = static_cast<int>(rng.randi_range(-radius, radius));
        const int dy = static_cast<int>(rng.randi_range(-radius, radius));
        const MapCell c = near + MapCell{dx, dy};
        if (is_open(c)) return c;
    }
    return near;
}

// Returns the centre of the closest water cell less than 26 px away, or a pair of infinities when
// there is none, which callers must test for. Cells flooded by fill_inner_corners() count too, as
// the grid itself was changed.
Vector2 WorldMap::water_near(Vector2 pos) const {
    const MapCell base{static_cast<int>(pos.x / TILE), static_cast<int>(pos.y / TILE)};
    std::optional<Vector2> best;
    float best_d = 0.0f;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const MapCell c = base + MapCell{dx, dy};
            if (char_at(c) != '~') continue;
            const float d = cell_center(c).distance_to(pos);
            if (d >= WATER_REACH) continue;
            if (!best || d < best_d) {
                best = cell_center(c);
                best_d = d;
            }
        }
    }
    const float inf = std::numeric_limits<float>::infinity();
    return best.value_or(Vector2{inf, inf});
}

// Decides in build() between the day and night light and a fixed tint. The instance, interiors,
// ids ending in "lair" and the abyss and astral themes count as indoors.
bool WorldMap::outdoor() const {
    if (map_id == MapDB::INSTANCE_ID || def.interior) return false;
    if (map_id.size() >= 4 && map_id.ends_with("lair")) return false;
    return def.theme != "abyss" && def.theme != "astral";
}

}  // namespace lomavia
