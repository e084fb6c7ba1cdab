/*
 * Creates a texture and a framebuffer that draws into it, and deletes both only while the context
 * they were made under is current.
 */
#include "engine/render/render_target.hpp"

#include <epoxy/gl.h>

#include "engine/render/gl_context.hpp"

namespace engine {

std::unique_ptr<RenderTarget> RenderTarget::create(int width, int height, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "render target size must be positive";
        return nullptr;
    }
    auto target = std::make_unique<RenderTarget>(Token{}, width, height);
    GLuint tex = 0, fbo = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    // The default minifying filter expects mipmaps, which this texture doesn't have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // With no pixel data given, the contents are undefined until something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    // The handles are stored before the status is looked at, so the early return below frees them
    // through the destructor.
    target->color_ = tex;
    target->fbo_ = fbo;
    target->generation_ = GlContext::generation();
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        if (error) *error = "framebuffer incomplete";
        return nullptr;
    }
    return target;
}

RenderTarget::RenderTarget(Token, int width, int height) : width_(width), height_(height) {}

RenderTarget::~RenderTarget() {
    // Handle numbers mean something only in their own context; under another one they could name
    // unrelated objects.
    if (generation_ != GlContext::generation() || !GlContext::any_alive()) return;
    GLuint fbo = fbo_, tex = color_;
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (tex) glDeleteTextures(1, &tex);
}

}  // namespace engine
