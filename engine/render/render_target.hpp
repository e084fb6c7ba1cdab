#pragma once
// An offscreen colour buffer (framebuffer object) of a fixed size.
#include <memory>
#include <string>

#include "engine/render/image.hpp"

namespace engine {

class RenderTarget {
  public:
    // nullptr with *error when the framebuffer is incomplete; needs a current context.
    static std::unique_ptr<RenderTarget> create(int width, int height, std::string* error = nullptr);

    struct Token {};
    RenderTarget(Token, int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned framebuffer() const { return fbo_; }
    unsigned color_texture() const { return color_; }

  private:
    friend class Renderer;
    int width_;
    int height_;
    unsigned fbo_ = 0;
    unsigned color_ = 0;
    int generation_ = 0;
};

}  // namespace engine
