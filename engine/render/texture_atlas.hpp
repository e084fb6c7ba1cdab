#pragma once
// Small pictures kept for the whole run, packed onto a few large page
// textures, so that a layer of mixed sprites (props, icons, figures, the
// white pixel of shapes) draws from one texture in a handful of calls.
// Pages are filled shelf by shelf; each picture gets a one-pixel border that
// repeats its edge pixels, so nearest sampling at a region's edge reads what
// a texture of its own would. Space is never given back: only pictures made
// once per key and kept (texture caches) belong here.
#include <vector>

#include "engine/render/texture.hpp"

namespace engine {

class TextureAtlas {
  public:
    static constexpr int kPageSize = 1024;
    // Larger pictures (effect strips, big sheets) keep a texture of their own.
    static constexpr int kMaxWidth = 512;
    static constexpr int kMaxHeight = 256;

    // The atlas that the engine's and the game's texture caches share.
    static TextureAtlas& shared();

    // A region of a page holding the picture, or a texture of its own when
    // the picture is too big for a page.
    TexturePtr add(Image image);
    size_t page_count() const { return pages_.size(); }

  private:
    struct Page {
        TexturePtr texture;
        int x = 0;      // next free column of the current shelf
        int y = 0;      // top of the current shelf
        int shelf = 0;  // height of the current shelf
    };
    // Finds room for a w x h block (border included); false when the page is full.
    static bool place(Page& page, int w, int h, int& x, int& y);
    static Image with_border(const Image& image);

    std::vector<Page> pages_;
};

}  // namespace engine
