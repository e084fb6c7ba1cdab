/*
 * Keeps a picture's pixels on the CPU and brings the GPU copy up to date when gl_id is asked for.
 * Edits land in the CPU image and widen a span of dirty rows, which gl_id sends, or the whole
 * picture if there is no live GL name. A region has no GL name of its own: its edits and its gl_id
 * call are passed on to its page. A page that has dropped its pixels takes edits through
 * upload_block at once, so those need a current context.
 */
#include "engine/render/texture.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "engine/render/gl_context.hpp"

namespace engine {

namespace {
// Grows by gpu_bytes in upload_all and shrinks by it when a name is given up, in the destructor or
// in gl_id.
int64_t g_memory = 0;
bool g_release_pages = false;

// The part of a block of `src` placed at (dx, dy) that falls inside a
// width x height picture, in the picture's pixels; empty when none does.
PixelRect inside(const Image& src, int dx, int dy, int width, int height) {
    // Clips both ends separately: a block 8 wide at dx = -3 gives x0 = 0, x1 = 5 and so a width of
    // 5. The outer max turns a block wholly outside into size 0 instead of a negative one.
    const int x0 = std::max(0, dx), y0 = std::max(0, dy);
    const int x1 = std::min(width, dx + src.width());
    const int y1 = std::min(height, dy + src.height());
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

void Texture::release_uploaded_pages(bool release) {
    // Read only at the end of upload_all, so a page already uploaded keeps its CPU copy when this
    // is switched on.
    g_release_pages = release;
}

std::shared_ptr<Texture> Texture::page_of(Image image, TextureFilter filter) {
    auto page = std::make_shared<Texture>(Token{}, std::move(image), filter);
    page->is_page_ = true;
    return page;
}

std::shared_ptr<Texture> Texture::from_image(Image image, TextureFilter filter) {
    return std::make_shared<Texture>(Token{}, std::move(image), filter);
}

// Records only where the picture lies; the caller has to write the pixels to the page itself. The
// region shares ownership, so the page lives at least as long. The page's filter is read before
// the pointer is moved away.
std::shared_ptr<Texture> Texture::region_of(std::shared_ptr<Texture> page, Image image, int x, int y) {
    auto region = std::make_shared<Texture>(Token{}, std::move(image), page->filter());
    region->page_ = std::move(page);
    region->page_x_ = x;
    region->page_y_ = y;
    return region;
}

Rect2 Texture::page_uv_rect() const {
    if (!page_) return Rect2(0, 0, 1, 1);
    const float pw = static_cast<float>(std::max(1, page_->width()));
    const float ph = static_cast<float>(std::max(1, page_->height()));
    return Rect2(static_cast<float>(page_x_) / pw, static_cast<float>(page_y_) / ph,
                 static_cast<float>(image_.width()) / pw, static_cast<float>(image_.height()) / ph);
}

void Texture::put_white_block(int x, int y) {
    update_region(Image(kWhiteBlock, kWhiteBlock, Color::white()), x, y);
    // Aims at the middle of the centre pixel, so that linear filtering too reads nothing but
    // white. At (0, 0) on a page 1024 wide, x is 1.5 / 1024.
    const float half = static_cast<float>(kWhiteBlock) * 0.5f;
    white_uv_ = {(static_cast<float>(x) + half) / static_cast<float>(std::max(1, width())),
                 (static_cast<float>(y) + half) / static_cast<float>(std::max(1, height()))};
}

// The size is read from image_, not from the moved-from parameter, which relies on image_ being
// declared first. It is stored apart because a page may later empty image_ and still needs its
// size.
Texture::Texture(Token, Image image, TextureFilter filter)
    : image_(std::move(image)), width_(image_.width()), height_(image_.height()), filter_(filter) {}

Texture::~Texture() {
    if (id_ == 0) return;
    g_memory -= gpu_bytes();
    // After a change of context the same number may name another texture, so the name is deleted
    // only under the generation that made it.
    if (generation_ == GlContext::generation() && GlContext::any_alive()) {
        GLuint id = id_;
        glDeleteTextures(1, &id);
    }
}

int64_t Texture::memory_bytes() {
    return g_memory;
}

void Texture::update_region(const Image& src, int dx, int dy) {
    if (!holds_pixels()) return upload_block(src, dx, dy);
    image_.blit(src, dx, dy);
    if (page_) {
        // Only the part inside the region reaches the page.
        const PixelRect part = inside(src, dx, dy, image_.width(), image_.height());
        if (part.empty()) return;
        // The crop is taken after the blit and clipped to the region, so neighbours on the page
        // are not overwritten. With dx = -2 and a block 8 wide, 6 columns are sent, starting at
        // page_x_.
        page_->update_region(image_.crop(part), page_x_ + part.x, page_y_ + part.y);
        return;
    }
    int top = std::max(0, dy);
    int bottom = std::min(image_.height(), dy + src.height());
    if (top >= bottom) return;
    // One span covers all pending edits: rows 10 to 14 and then 40 to 42 become 10 to 42,
    // untouched rows between included. A top of -1 means nothing is pending.
    dirty_top_ = dirty_top_ < 0 ? top : std::min(dirty_top_, top);
    dirty_bottom_ = std::max(dirty_bottom_, bottom);
}

unsigned Texture::gl_id() {
    if (page_) return page_->gl_id();
    if (id_ != 0 && generation_ != GlContext::generation()) {
        // Made under a context that is gone: the name is dead, upload afresh.
        g_memory -= gpu_bytes();
        id_ = 0;
    }
    if (id_ == 0) {
        upload_all();
    } else if (dirty_top_ >= 0) {
        upload_dirty_rows();
    }
    return id_;
}

void Texture::upload_all() {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    GLint filter = filter_ == TextureFilter::nearest ? GL_NEAREST : GL_LINEAR;
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int w = std::max(1, width_);
    const int h = std::max(1, height_);
    // A page that gave up its pixels (under a context now gone) comes back blank.
    const std::vector<uint8_t> blank(image_.empty() ? static_cast<size_t>(w) * static_cast<size_t>(h) * 4
                                                    : 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image_.empty() ? blank.data() : image_.data());
    id_ = id;
    generation_ = GlContext::generation();
    // The whole picture has just been sent, pending rows included.
    dirty_top_ = dirty_bottom_ = -1;
    g_memory += gpu_bytes();
    // The driver has its own copy now.
    if (is_page_ && g_release_pages) image_ = Image();
}

void Texture::upload_block(const Image& src, int dx, int dy) {
    const PixelRect r = inside(src, dx, dy, width_, height_);
    // With no live texture there is nowhere to put the block, and it is dropped.
    if (r.empty() || id_ == 0 || generation_ != GlContext::generation()) return;
    const bool whole = r.x == dx && r.y == dy && r.w == src.width() && r.h == src.height();
    // GL reads the source as packed rows of r.w pixels, so a clipped block is cropped first. With
    // dx = -3 the crop starts at source column 3.
    const Image part = whole ? Image() : src.crop({r.x - dx, r.y - dy, r.w, r.h});
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.w, r.h, GL_RGBA, GL_UNSIGNED_BYTE,
                    whole ? src.data() : part.data());
}

void Texture::upload_dirty_rows() {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const uint8_t* rows =
        image_.data() + static_cast<size_t>(dirty_top_) * static_cast<size_t>(image_.width()) * 4;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirty_top_, image_.width(), dirty_bottom_ - dirty_top_, GL_RGBA,
                    GL_UNSIGNED_BYTE, rows);
    dirty_top_ = dirty_bottom_ = -1;
}

}  // namespace engine
