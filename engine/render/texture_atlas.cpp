/*
 * Packs small pictures onto shared pages: add finds a place on the newest page, or opens another,
 * writes the bordered picture there and returns a region that leaves the border out. Empty or
 * oversized pictures get a texture of their own.
 */
#include "engine/render/texture_atlas.hpp"

#include <algorithm>

namespace engine {

TextureAtlas& TextureAtlas::shared() {
    static TextureAtlas atlas;
    return atlas;
}

// Moves the page's cursor as it goes. With x = 1000 and w = 34 the block would end at 1034, past
// 1024, so a new shelf starts below the tallest block of the current one.
bool TextureAtlas::place(Page& page, int w, int h, int& x, int& y) {
    if (page.x + w > kPageSize) {
        page.y += page.shelf;
        page.x = 0;
        page.shelf = 0;
    }
    if (page.y + h > kPageSize) return false;
    x = page.x;
    y = page.y;
    page.x += w;
    page.shelf = std::max(page.shelf, h);
    return true;
}

Image TextureAtlas::with_border(const Image& image) {
    const int w = image.width(), h = image.height();
    Image out(w + 2, h + 2);
    out.blit(image, 1, 1);
    for (int x = 0; x < w; ++x) {
        out.set_rgba8(x + 1, 0, image.rgba8(x, 0));
        out.set_rgba8(x + 1, h + 1, image.rgba8(x, h - 1));
    }
    // Runs after the top and bottom rows are filled and covers them too, which gives the corners
    // their colour.
    for (int y = 0; y < h + 2; ++y) {
        out.set_rgba8(0, y, out.rgba8(1, y));
        out.set_rgba8(w + 1, y, out.rgba8(w, y));
    }
    return out;
}

TexturePtr TextureAtlas::add(Image image) {
    if (image.empty() || image.width() > kMaxWidth || image.height() > kMaxHeight)
        return Texture::from_image(std::move(image));
    const int w = image.width() + 2, h = image.height() + 2;
    int x = 0, y = 0;
    // Only the newest page has room worth looking for: pictures come in
    // roughly by family, and a full page rarely fits a late small one well.
    if (pages_.empty() || !place(pages_.back(), w, h, x, y)) {
        pages_.push_back({Texture::page_of(Image(kPageSize, kPageSize))});
        int wx = 0, wy = 0;
        place(pages_.back(), Texture::kWhiteBlock, Texture::kWhiteBlock, wx, wy);
        pages_.back().texture->put_white_block(wx, wy);
        // Cannot fail: the largest bordered picture is 514 x 258, and beside the white block it
        // ends at column 517.
        place(pages_.back(), w, h, x, y);
    }
    const TexturePtr& page = pages_.back().texture;
    page->update_region(with_border(image), x, y);
    return Texture::region_of(page, std::move(image), x + 1, y + 1);
}

}  // namespace engine
