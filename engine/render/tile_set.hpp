#pragma once
// Tiles of a fixed square size cut from atlas textures; each tile may
// carry a full-cell collision square.
#include <cstdint>
#include <set>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/render/vector2.hpp"

namespace engine {

class TileSet {
  public:
    explicit TileSet(int tile_size = 16) : tile_size_(tile_size) {}

    int tile_size() const { return tile_size_; }
    // The physics layer bits the blocking tiles go on.
    uint32_t collision_layer = 1;

    // A texture cut into tile_size squares; returns the source id. A null
    // texture makes an invisible source (collision only).
    int add_atlas_source(TexturePtr texture);
    int source_count() const { return static_cast<int>(sources_.size()); }
    const TexturePtr& source_texture(int source) const;
    bool has_tile(int source, Vector2i atlas) const;

    void set_tile_collision(int source, Vector2i atlas, bool blocks);
    // Every tile of the source blocks (or none does), overriding single tiles.
    void set_source_collision(int source, bool blocks);
    bool tile_blocks(int source, Vector2i atlas) const;

    // Texture pixels of a tile.
    Rect2 tile_region(Vector2i atlas) const;

  private:
    struct Source {
        TexturePtr texture;
        std::set<Vector2i> blocking;
        bool all_block = false;
    };
    int tile_size_;
    std::vector<Source> sources_;
};

}  // namespace engine
