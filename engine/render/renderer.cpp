#include "engine/render/renderer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>

#include "engine/render/gl_context.hpp"
#include "engine/render/texture_atlas.hpp"

namespace engine {

std::unique_ptr<Renderer> Renderer::create(std::string* error) {
    auto shader = Shader::build(Shader::default_vertex_body(), Shader::default_fragment_body(), error);
    if (!shader) return nullptr;
    auto renderer = std::make_unique<Renderer>(Token{});
    renderer->default_shader_ = std::move(shader);
    renderer->shader_ = renderer->default_shader_.get();
    return renderer;
}

// The white pixel shares the atlas with the sprites, so shapes drawn between
// them don't break the batch.
Renderer::Renderer(Token) : white_(TextureAtlas::shared().add(Image(1, 1, Color::white()))) {
    stream_.reserve(kMaxVertices);
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    ring_capacity_ = kRingVertices;
    segment_fences_.assign(kRingSegments, nullptr);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ring_capacity_ * sizeof(Vertex)), nullptr,
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    vao_ = vao;
    vbo_ = vbo;
    generation_ = GlContext::generation();
}

Renderer::~Renderer() {
    if (generation_ != GlContext::generation() || !GlContext::any_alive()) return;
    for (void* fence : segment_fences_)
        if (fence) glDeleteSync(static_cast<GLsync>(fence));
    GLuint vao = vao_, vbo = vbo_;
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
}

const RenderStats& Renderer::stats() const {
    stats_.texture_memory = Texture::memory_bytes();
    return stats_;
}

void Renderer::begin_frame(RenderTarget* target, int width, int height) {
    stream_.clear();
    region_.count = 0;
    stats_ = {};
    frame_target_ = target;
    frame_width_ = target ? target->width() : width;
    frame_height_ = target ? target->height() : height;
    bound_texture_ = 0;
    bound_blend_ = -1;
    bound_program_ = 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    clipping_ = false;
    glEnable(GL_BLEND);
    bind_target(target, frame_width_, frame_height_);
}

void Renderer::bind_target(RenderTarget* target, int width, int height) {
    if (clipping_) {
        glDisable(GL_SCISSOR_TEST);
        clipping_ = false;
    }
    target_ = target;
    width_ = width;
    height_ = height;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer() : 0);
    glViewport(0, 0, width, height);
}

void Renderer::set_target(RenderTarget* target) {
    RenderTarget* next = target ? target : frame_target_;
    if (next == target_) return;
    flush();
    ++stats_.target_switches;
    if (next) {
        bind_target(next, next->width(), next->height());
    } else {
        bind_target(nullptr, frame_width_, frame_height_);
    }
}

void Renderer::set_clip(const Rect2* clip) {
    bool want = clip != nullptr;
    if (want == clipping_ && (!want || *clip == clip_)) return;
    flush();
    clipping_ = want;
    if (!want) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    clip_ = *clip;
    // Scissor boxes count rows from the bottom.
    int x0 = static_cast<int>(std::floor(clip->position.x));
    int y0 = static_cast<int>(std::floor(clip->position.y));
    int x1 = static_cast<int>(std::ceil(clip->end().x));
    int y1 = static_cast<int>(std::ceil(clip->end().y));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, height_ - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void Renderer::clear(Color color) {
    flush();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::end_frame() {
    flush();
}

Vertex* Renderer::allocate(size_t count, const TexturePtr& texture, BlendMode blend, Shader* shader) {
    settle_region_uvs();
    Shader* program = shader ? shader : default_shader_.get();
    // Untextured shapes take the white block of the texture already pending
    // (an atlas or glyph page), else the one of the white pixel's page.
    const bool keep_pending =
        !texture && !stream_.empty() && texture_->has_white() && blend == blend_ && program == shader_;
    const TexturePtr& drawn = texture ? texture : keep_pending ? texture_ : white_->page();
    // Regions of one atlas page are one texture to GL.
    const TexturePtr& tex = drawn->is_region() ? drawn->page() : drawn;
    bool same_state = tex == texture_ && blend == blend_ && program == shader_;
    if (!stream_.empty() && (!same_state || stream_.size() + count > kMaxVertices)) flush();
    if (stream_.empty()) {
        texture_ = tex;
        blend_ = blend;
        shader_ = program;
    }
    ++stats_.batched_draws;
    size_t start = stream_.size();
    stream_.resize(start + count);
    if (!texture) {
        region_ = {start, count, Rect2(tex->white_uv(), Vector2())};
    } else if (drawn->is_region()) {
        region_ = {start, count, drawn->page_uv_rect()};
    }
    return stream_.data() + start;
}

void Renderer::settle_region_uvs() {
    if (region_.count == 0) return;
    // The caller filled the last allocation with the region's own 0..1
    // coordinates; move them onto the page.
    const Rect2 r = region_.uv;
    Vertex* v = stream_.data() + region_.first;
    for (size_t i = 0; i < region_.count; ++i)
        v[i].uv = {r.position.x + v[i].uv.x * r.size.x, r.position.y + v[i].uv.y * r.size.y};
    region_.count = 0;
}

void Renderer::apply_state() {
    if (shader_->program() != bound_program_) {
        if (bound_program_ != 0) ++stats_.shader_switches;
        bound_program_ = shader_->program();
        glUseProgram(bound_program_);
    }
    // The projection depends on the target size; cheap enough to set per flush.
    float w = static_cast<float>(width_ > 0 ? width_ : 1);
    float h = static_cast<float>(height_ > 0 ? height_ : 1);
    const float projection[16] = {2.0f / w, 0, 0, 0, 0, -2.0f / h, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
    glUniformMatrix4fv(shader_->uniform("u_projection"), 1, GL_FALSE, projection);
    glUniform1i(shader_->uniform("u_texture"), 0);

    unsigned tex = texture_->gl_id();
    if (tex != bound_texture_) {
        if (bound_texture_ != 0) ++stats_.texture_switches;
        bound_texture_ = tex;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex);  // uploads may have changed the binding

    int blend = static_cast<int>(blend_);
    if (blend != bound_blend_) {
        if (bound_blend_ >= 0) ++stats_.blend_switches;
        bound_blend_ = blend;
        if (blend_ == BlendMode::additive) {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
    }
}

size_t Renderer::upload_stream() {
    const size_t count = stream_.size();
    // The segment of the last vertex written; the ring's end before any draw.
    const size_t current = (ring_head_ + ring_capacity_ - 1) % ring_capacity_ / kSegmentVertices;
    if (ring_head_ + count > ring_capacity_) {
        if (count > ring_capacity_) {
            // Never with streams capped at kMaxVertices; a bigger ring is the
            // only way such a stream could fit.
            ring_capacity_ = count;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ring_capacity_ * sizeof(Vertex)), nullptr,
                         GL_STREAM_DRAW);
            ++stats_.stream_orphans;
        }
        ring_head_ = 0;
    }
    const size_t first = ring_head_;
    const size_t first_segment = first / kSegmentVertices;
    const size_t last_segment = (first + count - 1) / kSegmentVertices;
    // Segments this stream moves into were last drawn from a lap ago.
    for (size_t s = first_segment; s <= last_segment; ++s)
        if (s != current) wait_for_segment(s);
    // Every segment from the current one up to (not including) where this
    // stream ends is finished with once this draw is issued.
    const size_t end_segment = last_segment % kRingSegments;
    leaving_first_ = current % kRingSegments;
    leaving_count_ = (end_segment + kRingSegments - leaving_first_) % kRingSegments;

    const auto bytes = static_cast<GLsizeiptr>(count * sizeof(Vertex));
    // Nothing in flight reads this range (its fence has passed): no need to wait.
    void* dst = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Vertex)), bytes,
                                 GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    if (dst) {
        std::memcpy(dst, stream_.data(), static_cast<size_t>(bytes));
        glUnmapBuffer(GL_ARRAY_BUFFER);
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Vertex)), bytes,
                        stream_.data());
    }
    ring_head_ = first + count;
    stats_.uploaded_bytes += bytes;
    return first;
}

// Area of the triangles inside `bounds`: each triangle's area scaled by the
// share of its bounding box inside, which is exact for the axis-aligned
// quads nearly everything is drawn with.
int64_t Renderer::covered_pixels(const std::vector<Vertex>& triangles, const Rect2& bounds) {
    double total = 0.0;
    const Vector2 lo = bounds.position;
    const Vector2 hi = bounds.end();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a = triangles[i].position;
        const Vector2 b = triangles[i + 1].position;
        const Vector2 c = triangles[i + 2].position;
        const double area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
        const float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
        const float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
        const double box = double(x1 - x0) * double(y1 - y0);
        if (box <= 0.0) continue;
        const double inside_w = std::max(0.0f, std::min(x1, hi.x) - std::max(x0, lo.x));
        const double inside_h = std::max(0.0f, std::min(y1, hi.y) - std::max(y0, lo.y));
        total += area * (inside_w * inside_h / box);
    }
    return static_cast<int64_t>(total);
}

void Renderer::wait_for_segment(size_t segment) {
    void*& fence = segment_fences_[segment % kRingSegments];
    if (!fence) return;
    const auto sync = static_cast<GLsync>(fence);
    constexpr GLuint64 kSecond = 1000000000;
    // A lap of the ring is several frames, so this has almost always passed.
    if (glClientWaitSync(sync, 0, 0) == GL_TIMEOUT_EXPIRED) {
        ++stats_.stream_waits;
        glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
    }
    glDeleteSync(sync);
    fence = nullptr;
}

void Renderer::fence_left_segments() {
    for (size_t i = 0; i < leaving_count_; ++i) {
        void*& fence = segment_fences_[(leaving_first_ + i) % kRingSegments];
        if (fence) glDeleteSync(static_cast<GLsync>(fence));
        fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
    leaving_count_ = 0;
}

void Renderer::flush() {
    settle_region_uvs();
    if (stream_.empty()) return;
    apply_state();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t first = upload_stream();
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(stream_.size()));
    fence_left_segments();
    ++stats_.draw_calls;
    stats_.vertices += static_cast<int64_t>(stream_.size());
    if (count_fill_)
        stats_.covered_pixels +=
            covered_pixels(stream_, clipping_ ? clip_ : Rect2(0, 0, float(width_), float(height_)));
    stream_.clear();
}

Image Renderer::read_pixels() {
    flush();
    Image image(width_, height_);
    if (image.empty()) return image;
    std::vector<uint8_t> rows(image.byte_size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL rows run bottom-up; pictures run top-down.
    size_t stride = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y) {
        const uint8_t* src = rows.data() + static_cast<size_t>(height_ - 1 - y) * stride;
        std::copy(src, src + stride, image.data() + static_cast<size_t>(y) * stride);
    }
    return image;
}

bool Renderer::save_screenshot(const std::string& path, std::string* error) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    Image shot = read_pixels();
    // The window's alpha channel is whatever blending left there; a
    // screenshot is what the player saw, so it is opaque.
    for (size_t i = 3; i < shot.byte_size(); i += 4) shot.data()[i] = 255;
    return shot.save_png(path, error);
}

}  // namespace engine
