/*
 * Fills the newest page from left to right in shelves and opens another page when a picture no
 * longer fits; earlier pages are not tried again. Each new page takes its white block before its
 * first picture, so untextured shapes can be drawn from the same texture.
 */
#include "engine/render/glyph_atlas.hpp"

#include <algorithm>

namespace engine {

namespace {
constexpr int kPadding = 1;  // keeps neighbours out of filtered samples
}

bool GlyphAtlas::place(Page& page, int w, int h, int& x, int& y) const {
    // A full row starts a new shelf below the tallest picture of the old one: on a 1024 page, a
    // cursor at 1008 and a width of 20 need 1029, so the picture wraps.
    if (page.cursor_x + w + kPadding > page_size_) {
        page.shelf_y += page.shelf_h + kPadding;
        page.shelf_h = 0;
        page.cursor_x = 0;
    }
    if (page.shelf_y + h + kPadding > page_size_ || w + kPadding > page_size_) return false;
    x = page.cursor_x + kPadding;
    y = page.shelf_y + kPadding;
    page.cursor_x += w + kPadding;
    page.shelf_h = std::max(page.shelf_h, h);
    return true;
}

AtlasSlot GlyphAtlas::add(const Image& picture) {
    if (picture.empty()) return {};
    int x = 0, y = 0;
    if (pages_.empty() || !place(pages_.back(), picture.width(), picture.height(), x, y)) {
        int size = std::max({page_size_, picture.width() + 2 * kPadding, picture.height() + 2 * kPadding});
        pages_.push_back({Texture::page_of(Image(size, size), TextureFilter::linear), 0, 0, 0});
        int wx = 0, wy = 0;
        if (place(pages_.back(), Texture::kWhiteBlock, Texture::kWhiteBlock, wx, wy))
            pages_.back().texture->put_white_block(wx, wy);
        if (!place(pages_.back(), picture.width(), picture.height(), x, y)) return {};
    }
    Page& page = pages_.back();
    page.texture->update_region(picture, x, y);
    return {page.texture, Rect2(static_cast<float>(x), static_cast<float>(y),
                                static_cast<float>(picture.width()), static_cast<float>(picture.height()))};
}

}  // namespace engine
