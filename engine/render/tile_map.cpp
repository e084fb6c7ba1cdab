/*
 * Stores cells per layer in hash maps and draws them through baked chunks of 32 x 32 cells. Edits
 * change the cell map and mark the chunk dirty; draw_content later rebuilds a dirty chunk when it
 * comes into view and replays its geometry under the current transform. Geometry is baked in the
 * map's own coordinates, so moving the map needs no rebuild. Blocking queries skip the chunks and
 * ask the cells and the tile set directly, so collision changes show at once.
 */
#include "engine/render/tile_map.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/cell_rect_merger.hpp"

namespace engine {

namespace {
int floor_div(int a, int b) {
    // Rounds towards minus infinity, where plain division rounds towards zero. With b = 32, cell
    // -1 gives -((1 + 31) / 32) = -1 and cell -33 gives -2; plain division would put cell -1 in
    // chunk 0 with cell 1. b must be positive.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
}  // namespace

// Layer 0 exists from the start, so cells can be set without calling add_layer.
TileMap::TileMap(std::string name) : CanvasItem(std::move(name)), layers_(1) {}

uint64_t TileMap::key(Vector2i v) {
    // Going through uint32_t stops a negative y from extending its sign over the x half. The cell
    // (-1, 2) becomes 0xffffffff00000002, and unkey turns it back.
    return (static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) | static_cast<uint32_t>(v.y);
}

Vector2i TileMap::unkey(uint64_t k) {
    return {static_cast<int>(static_cast<uint32_t>(k >> 32)),
            static_cast<int>(static_cast<uint32_t>(k & 0xffffffffu))};
}

Vector2i TileMap::chunk_of(Vector2i cell) {
    return {floor_div(cell.x, kChunkCells), floor_div(cell.y, kChunkCells)};
}

void TileMap::set_tile_set(std::shared_ptr<TileSet> tile_set) {
    tile_set_ = std::move(tile_set);
    for (Layer& layer : layers_) {
        // The baked geometry holds the old set's textures and tile size, so every chunk has to be
        // baked again. The cells are kept as they are, even those the new set does not know.
        for (auto& [k, chunk] : layer.chunks) chunk.dirty = true;
    }
}

int TileMap::add_layer() {
    layers_.emplace_back();
    return get_layer_count() - 1;
}

void TileMap::mark_dirty(Layer& layer, Vector2i cell) {
    // Creates the chunk if the cell is the first in it. A chunk whose last cell is erased stays
    // and is rebuilt as empty geometry.
    layer.chunks[key(chunk_of(cell))].dirty = true;
}

void TileMap::set_cell(int layer, Vector2i cell, int source, Vector2i atlas) {
    if (layer < 0 || layer >= get_layer_count()) return;
    if (source < 0) return erase_cell(layer, cell);
    // Without a tile set there is nothing to check against, so any tile is accepted.
    if (tile_set_ && !tile_set_->has_tile(source, atlas)) return;
    Layer& l = layers_[static_cast<size_t>(layer)];
    TileCell& c = l.cells[key(cell)];
    // A new entry starts with source -1, which cannot equal the source here, so it does not pass
    // for unchanged. Setting the same tile again costs no rebuild.
    if (c.source == source && c.atlas == atlas) return;
    c = {source, atlas};
    mark_dirty(l, cell);
}

void TileMap::erase_cell(int layer, Vector2i cell) {
    if (layer < 0 || layer >= get_layer_count()) return;
    Layer& l = layers_[static_cast<size_t>(layer)];
    if (l.cells.erase(key(cell))) mark_dirty(l, cell);
}

void TileMap::clear() {
    for (Layer& layer : layers_) {
        layer.cells.clear();
        layer.chunks.clear();
    }
}

int TileMap::get_cell_source_id(int layer, Vector2i cell) const {
    if (layer < 0 || layer >= get_layer_count()) return -1;
    const auto& cells = layers_[static_cast<size_t>(layer)].cells;
    auto it = cells.find(key(cell));
    return it == cells.end() ? -1 : it->second.source;
}

Vector2i TileMap::get_cell_atlas_coords(int layer, Vector2i cell) const {
    if (layer < 0 || layer >= get_layer_count()) return {-1, -1};
    const auto& cells = layers_[static_cast<size_t>(layer)].cells;
    auto it = cells.find(key(cell));
    return it == cells.end() ? Vector2i{-1, -1} : it->second.atlas;
}

std::vector<Vector2i> TileMap::get_used_cells(int layer) const {
    std::vector<Vector2i> out;
    if (layer < 0 || layer >= get_layer_count()) return out;
    for (const auto& [k, cell] : layers_[static_cast<size_t>(layer)].cells) out.push_back(unkey(k));
    // The hash map has no fixed order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

Rect2 TileMap::get_used_rect() const {
    bool any = false;
    Vector2i lo, hi;
    for (const Layer& layer : layers_) {
        for (const auto& [k, cell] : layer.cells) {
            Vector2i c = unkey(k);
            if (!any) lo = hi = c;
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
            any = true;
        }
    }
    if (!any) return {};
    // hi is the last used cell itself, hence the + 1: cells (2, 3) and (5, 3) give position (2, 3)
    // and size (4, 1).
    return Rect2(float(lo.x), float(lo.y), float(hi.x - lo.x + 1), float(hi.y - lo.y + 1));
}

Vector2 TileMap::map_to_local(Vector2i cell) const {
    float t = static_cast<float>(tile_set_ ? tile_set_->tile_size() : 16);
    return {(static_cast<float>(cell.x) + 0.5f) * t, (static_cast<float>(cell.y) + 0.5f) * t};
}

Vector2i TileMap::local_to_map(Vector2 point) const {
    float t = static_cast<float>(tile_set_ ? tile_set_->tile_size() : 16);
    // floor, not a plain cast, keeps points left of or above the origin in negative cells: with 16
    // pixel tiles, x = -0.5 gives cell -1, where a cast would give 0.
    return {static_cast<int>(std::floor(point.x / t)), static_cast<int>(std::floor(point.y / t))};
}

bool TileMap::is_cell_blocking(Vector2i cell) const {
    if (!tile_set_) return false;
    for (const Layer& layer : layers_) {
        auto it = layer.cells.find(key(cell));
        if (it != layer.cells.end() && tile_set_->tile_blocks(it->second.source, it->second.atlas))
            return true;
    }
    return false;
}

std::vector<Rect2> TileMap::get_blocking_rects() const {
    std::vector<Rect2> out;
    Rect2 used = get_used_rect();
    if (!tile_set_ || used.size.x <= 0) return out;
    int x0 = static_cast<int>(used.position.x), y0 = static_cast<int>(used.position.y);
    // The merger works on a grid starting at 0, so x0 and y0 are added for the lookup and again
    // for the result. With the used area starting at (-2, 1) and 16 pixel tiles, a merged 3 x 1
    // rectangle at (1, 0) becomes position (-16, 16) and size (48, 16).
    std::vector<CellRect> rects = CellRectMerger::merge(static_cast<int>(used.size.x),
                                                        static_cast<int>(used.size.y), [&](int x, int y) {
                                                            return is_cell_blocking({x0 + x, y0 + y});
                                                        });
    float t = static_cast<float>(tile_set_->tile_size());
    out.reserve(rects.size());
    for (const CellRect& r : rects)
        out.push_back(Rect2(float(x0 + r.x) * t, float(y0 + r.y) * t, float(r.w) * t, float(r.h) * t));
    return out;
}

void TileMap::rebuild(const Layer& layer, Vector2i chunk, Chunk& out) {
    out.geometry.clear();
    out.dirty = false;
    // Adds up over the map's life, while chunks_drawn_ starts again at each draw.
    ++chunks_rebuilt_;
    if (!tile_set_) return;
    Canvas canvas(out.geometry);
    float t = static_cast<float>(tile_set_->tile_size());
    // Row by row, so that the baked geometry is the same whatever the hash order.
    for (int y = 0; y < kChunkCells; ++y) {
        for (int x = 0; x < kChunkCells; ++x) {
            Vector2i cell(chunk.x * kChunkCells + x, chunk.y * kChunkCells + y);
            auto it = layer.cells.find(key(cell));
            if (it == layer.cells.end()) continue;
            const TexturePtr& tex = tile_set_->source_texture(it->second.source);
            // Cells set before there was a tile set, or under another one, may name a source
            // without a texture; they are left out of the drawing.
            if (!tex) continue;
            canvas.draw_texture_rect_region(tex, Rect2(float(cell.x) * t, float(cell.y) * t, t, t),
                                            tile_set_->tile_region(it->second.atlas));
        }
    }
}

void TileMap::draw_content(DrawSink& sink, const DrawContext& context) {
    chunks_drawn_ = 0;
    CanvasItem::draw_content(sink, context);
    if (!tile_set_) return;
    // The view in the map's coordinates, to skip chunks out of sight.
    Transform2D inv = context.transform.inverse();
    Rect2 v = context.visible_rect;
    // All four corners are needed, since under rotation two opposite ones do not bound the view.
    // The box around them can be larger than the view, which may draw a few chunks too many but
    // does not lose one in sight.
    Vector2 corners[4] = {inv.apply(v.position), inv.apply({v.end().x, v.position.y}), inv.apply(v.end()),
                          inv.apply({v.position.x, v.end().y})};
    Vector2 lo = corners[0], hi = corners[0];
    for (Vector2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    // A chunk's side in pixels: 16 pixel tiles give 512, so chunk (-1, 0) covers x from -512 to 0.
    float span = static_cast<float>(tile_set_->tile_size() * kChunkCells);
    for (Layer& layer : layers_) {
        // Chunks in a fixed order so the frame is the same every time.
        std::map<Vector2i, Chunk*> ordered;
        for (auto& [k, chunk] : layer.chunks) ordered[unkey(k)] = &chunk;
        for (auto& [pos, chunk] : ordered) {
            Rect2 bounds(float(pos.x) * span, float(pos.y) * span, span, span);
            if (!bounds.intersects(Rect2(lo, hi - lo))) continue;
            // Comes after the visibility test, so a dirty chunk out of sight stays dirty until it
            // is seen, and many edits to it cost one rebuild.
            if (chunk->dirty) rebuild(layer, pos, *chunk);
            chunk->geometry.replay(sink, context.transform, context.modulate);
            ++chunks_drawn_;
        }
    }
}

}  // namespace engine
