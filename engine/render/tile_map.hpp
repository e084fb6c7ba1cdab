#pragma once
// Layers of cells, each showing a tile of the tile set. Layers are baked
// into cached chunks of geometry: a frame replays the few chunks in view
// and only chunks whose cells changed are rebuilt. The blocking cells are
// offered to physics as merged rectangles.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/canvas_item.hpp"
#include "engine/render/tile_set.hpp"

namespace engine {

struct TileCell {
    int source = -1;
    Vector2i atlas;
};

class TileMap : public CanvasItem {
  public:
    static constexpr int kChunkCells = 32;

    explicit TileMap(std::string name = "TileMap");

    void set_tile_set(std::shared_ptr<TileSet> tile_set);
    const std::shared_ptr<TileSet>& tile_set() const { return tile_set_; }

    int get_layer_count() const { return static_cast<int>(layers_.size()); }
    // Adds a layer drawn over the others; returns its index.
    int add_layer();

    // Out-of-range layers and unknown tiles are ignored.
    void set_cell(int layer, Vector2i cell, int source, Vector2i atlas);
    void erase_cell(int layer, Vector2i cell);
    void clear();
    // -1 when the cell is empty.
    int get_cell_source_id(int layer, Vector2i cell) const;
    Vector2i get_cell_atlas_coords(int layer, Vector2i cell) const;
    std::vector<Vector2i> get_used_cells(int layer) const;
    // Bounding box of all used cells, in cells (position and size).
    Rect2 get_used_rect() const;

    // Centre of a cell in the map's coordinates, and the cell under a point.
    Vector2 map_to_local(Vector2i cell) const;
    Vector2i local_to_map(Vector2 point) const;

    // Whether a tile of any layer at the cell blocks movement.
    bool is_cell_blocking(Vector2i cell) const;
    // The blocking cells merged into few rectangles (see CellRectMerger), in
    // the map's pixels.
    std::vector<Rect2> get_blocking_rects() const;

    void draw_content(DrawSink& sink, const DrawContext& context) override;
    int chunks_drawn() const { return chunks_drawn_; }
    int chunks_rebuilt() const { return chunks_rebuilt_; }

  private:
    struct Chunk {
        DrawList geometry;
        bool dirty = true;
    };
    struct Layer {
        std::unordered_map<uint64_t, TileCell> cells;
        std::unordered_map<uint64_t, Chunk> chunks;
    };
    static uint64_t key(Vector2i v);
    static Vector2i unkey(uint64_t k);
    static Vector2i chunk_of(Vector2i cell);
    void mark_dirty(Layer& layer, Vector2i cell);
    void rebuild(const Layer& layer, Vector2i chunk, Chunk& out);

    std::shared_ptr<TileSet> tile_set_;
    std::vector<Layer> layers_;
    int chunks_drawn_ = 0;
    int chunks_rebuilt_ = 0;
};

}  // namespace engine
