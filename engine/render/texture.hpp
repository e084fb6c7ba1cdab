#pragma once
// A picture on the GPU. The texture keeps its CPU image and uploads lazily
// the first time it is drawn, so textures can be made (and measured) in
// headless runs; later edits re-upload only the changed rows.
#include <cstdint>
#include <memory>

#include "engine/render/image.hpp"

namespace engine {

enum class TextureFilter { nearest, linear };

class Texture {
  public:
    static std::shared_ptr<Texture> from_image(Image image, TextureFilter filter = TextureFilter::nearest);

    struct Token {};
    Texture(Token, Image image, TextureFilter filter);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const Image& image() const { return image_; }
    TextureFilter filter() const { return filter_; }

    // Replaces a block of pixels (glyph atlas, painted pictures); the rows
    // touched are re-uploaded on the next draw.
    void update_region(const Image& src, int dx, int dy);

    // The GL name, uploading first when needed; needs a current context.
    unsigned gl_id();
    // Bytes of all textures currently uploaded.
    static int64_t memory_bytes();

  private:
    void upload_all();
    void upload_dirty_rows();

    Image image_;
    TextureFilter filter_;
    unsigned id_ = 0;
    int generation_ = 0;
    int dirty_top_ = -1;
    int dirty_bottom_ = -1;  // exclusive
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
