#pragma once
// Packs small pictures (glyphs) into a few large textures, shelf by shelf,
// so that text changing every frame reuses what is already on the GPU.
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/render/vector2.hpp"

namespace engine {

struct AtlasSlot {
    TexturePtr texture;  // null for an empty picture
    Rect2 region;        // pixels within the texture
};

class GlyphAtlas {
  public:
    explicit GlyphAtlas(int page_size = 1024) : page_size_(page_size) {}

    AtlasSlot add(const Image& picture);
    int page_count() const { return static_cast<int>(pages_.size()); }

  private:
    struct Page {
        TexturePtr texture;
        int shelf_y = 0;
        int shelf_h = 0;
        int cursor_x = 0;
    };
    bool place(Page& page, int w, int h, int& x, int& y) const;

    int page_size_;
    std::vector<Page> pages_;
};

}  // namespace engine
