/*
 * Holds the textures that tiles are cut from and which tiles block movement. A source is named by
 * its index in sources_, as returned by add_atlas_source, and a tile by its column and row in that
 * texture. Unknown sources are ignored by the setters and answered with false or a null texture by
 * the queries.
 */
#include "engine/render/tile_set.hpp"

namespace engine {

int TileSet::add_atlas_source(TexturePtr texture) {
    sources_.push_back({std::move(texture), {}, false});
    return static_cast<int>(sources_.size()) - 1;
}

const TexturePtr& TileSet::source_texture(int source) const {
    // The function returns a reference, so the null answer has to outlive the call.
    static const TexturePtr none;
    return source >= 0 && source < source_count() ? sources_[static_cast<size_t>(source)].texture : none;
}

bool TileSet::has_tile(int source, Vector2i atlas) const {
    if (source < 0 || source >= source_count() || atlas.x < 0 || atlas.y < 0) return false;
    const TexturePtr& tex = sources_[static_cast<size_t>(source)].texture;
    if (!tex) return true;
    // The whole tile must fit: with 16 pixel tiles on a texture 64 wide, column 3 ends at 64 and
    // passes, column 4 would end at 80.
    return (atlas.x + 1) * tile_size_ <= tex->width() && (atlas.y + 1) * tile_size_ <= tex->height();
}

void TileSet::set_tile_collision(int source, Vector2i atlas, bool blocks) {
    if (source < 0 || source >= source_count()) return;
    auto& set = sources_[static_cast<size_t>(source)].blocking;
    blocks ? (void)set.insert(atlas) : (void)set.erase(atlas);
}

void TileSet::set_source_collision(int source, bool blocks) {
    if (source < 0 || source >= source_count()) return;
    sources_[static_cast<size_t>(source)].all_block = blocks;
}

bool TileSet::tile_blocks(int source, Vector2i atlas) const {
    if (source < 0 || source >= source_count()) return false;
    const Source& s = sources_[static_cast<size_t>(source)];
    // The source-wide flag wins over single tiles; switching it off brings their own settings
    // back.
    return s.all_block || s.blocking.count(atlas) > 0;
}

Rect2 TileSet::tile_region(Vector2i atlas) const {
    float t = static_cast<float>(tile_size_);
    return Rect2(static_cast<float>(atlas.x) * t, static_cast<float>(atlas.y) * t, t, t);
}

}  // namespace engine
