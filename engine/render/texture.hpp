#pragma once
// A picture on the GPU. The texture keeps its CPU image and uploads lazily
// the first time it is drawn, so textures can be made (and measured) in
// headless runs; later edits re-upload only the changed rows.
//
// Atlas and glyph pages are only ever written to. Once the program says its
// context lasts as long as its textures (release_uploaded_pages), a page
// gives up its CPU copy when it is uploaded, and later edits go straight to
// the GPU: with a software driver the page would otherwise sit in memory
// twice.
#include <cstdint>
#include <memory>

#include "engine/render/image.hpp"
#include "engine/render/vector2.hpp"

namespace engine {

enum class TextureFilter { nearest, linear };

class Texture {
  public:
    static std::shared_ptr<Texture> from_image(Image image, TextureFilter filter = TextureFilter::nearest);
    // A picture whose pixels live at (x, y) of a page texture (TextureAtlas):
    // drawn through the page, so pictures of one page batch together.
    static std::shared_ptr<Texture> region_of(std::shared_ptr<Texture> page, Image image, int x, int y);
    // A page that pictures are packed onto: written, never read back.
    static std::shared_ptr<Texture> page_of(Image image, TextureFilter filter = TextureFilter::nearest);

    // Whether pages drop their CPU copy once uploaded. Only for a program
    // whose one GL context outlives every texture: a page that has dropped
    // its copy cannot be uploaded again under another context.
    static void release_uploaded_pages(bool release);

    struct Token {};
    Texture(Token, Image image, TextureFilter filter);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The CPU pixels; empty for a page that has given them up.
    const Image& image() const { return image_; }
    bool holds_pixels() const { return !image_.empty() || width_ <= 0 || height_ <= 0; }
    TextureFilter filter() const { return filter_; }

    // Replaces a block of pixels (glyph atlas, painted pictures); the rows
    // touched are re-uploaded on the next draw.
    void update_region(const Image& src, int dx, int dy);

    // The GL name, uploading first when needed; needs a current context.
    // A region answers its page's name.
    unsigned gl_id();
    // What a draw binds: the page of a region, else the texture itself.
    const std::shared_ptr<Texture>& page() const { return page_; }
    bool is_region() const { return page_ != nullptr; }
    // Where the region lies on its page, in the page's 0..1 coordinates.
    Rect2 page_uv_rect() const;

    // Pages keep a small white block so that untextured shapes drawn among
    // their pictures need no texture of their own (and no extra draw call).
    static constexpr int kWhiteBlock = 3;
    void put_white_block(int x, int y);
    bool has_white() const { return white_uv_.x >= 0.0f; }
    // The centre of the white block, in 0..1 coordinates.
    Vector2 white_uv() const { return white_uv_; }
    // Bytes of all textures currently uploaded.
    static int64_t memory_bytes();

  private:
    void upload_all();
    void upload_dirty_rows();
    // Sends a block straight to the GPU (a page without its CPU copy).
    void upload_block(const Image& src, int dx, int dy);
    int64_t gpu_bytes() const { return int64_t{width_} * height_ * 4; }

    Image image_;
    int width_ = 0;
    int height_ = 0;
    TextureFilter filter_;
    bool is_page_ = false;
    std::shared_ptr<Texture> page_;
    int page_x_ = 0;
    int page_y_ = 0;
    Vector2 white_uv_{-1.0f, -1.0f};
    unsigned id_ = 0;
    int generation_ = 0;
    int dirty_top_ = -1;
    int dirty_bottom_ = -1;  // exclusive
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
