#pragma once
// The batching renderer. Every draw is appended to one vertex stream; the
// stream is flushed (one GL draw call) only when the texture, blend mode,
// shader or target changes, or the buffer fills. Flushes write one after
// another into a ring on the GPU, mapped without waiting, and only the bytes
// each one uses. The ring is one buffer for the whole run: it is cut into
// segments, each fenced once the draws reading it are issued, and a segment
// is written again only after its fence has passed (long since, as a rule).
// Giving the buffer up to the driver instead (orphaning) had the driver
// allocate and free a fresh 3 MiB store every few frames, which left the
// heap ever larger.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_sink.hpp"
#include "engine/render/render_stats.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/shader.hpp"

namespace engine {

class Renderer : public DrawSink {
  public:
    // Needs a current GL context; nullptr with *error otherwise.
    static std::unique_ptr<Renderer> create(std::string* error = nullptr);

    struct Token {};
    explicit Renderer(Token);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts a frame on `target` (the window's framebuffer of the given
    // size when null) and resets the per-frame counters.
    void begin_frame(RenderTarget* target, int width, int height);
    void clear(Color color);
    // Flushes what is pending; the frame's counters stay readable.
    void end_frame();
    void flush();

    // Switches drawing to another target (or back to the frame's target with
    // null) mid-frame; counts a target switch.
    void set_target(RenderTarget* target);

    Vertex* allocate(size_t count, const TexturePtr& texture, BlendMode blend, Shader* shader) override;
    void set_clip(const Rect2* clip) override;

    // A 1x1 white texture: untextured shapes use it so that they batch with
    // nothing else in the way.
    const TexturePtr& white_texture() const { return white_; }
    Shader* default_shader() const { return default_shader_.get(); }

    const RenderStats& stats() const;
    // Whether flushes add up `covered_pixels` (off by default: it costs a
    // pass over every triangle drawn, which the game itself doesn't need).
    void count_fill(bool on) { count_fill_ = on; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Pixels of the current target, top row first (flushes first).
    Image read_pixels();
    // The current target as a PNG file; false with a reason on failure.
    bool save_screenshot(const std::string& path, std::string* error = nullptr);

  private:
    void bind_target(RenderTarget* target, int width, int height);
    void apply_state();
    // Moves the last allocation's texture coordinates onto its atlas page.
    void settle_region_uvs();
    // Copies the pending stream into the ring; returns its first vertex.
    size_t upload_stream();
    static int64_t covered_pixels(const std::vector<Vertex>& triangles, const Rect2& bounds);
    // Waits until the GPU is done with what was drawn from `segment` on the
    // ring's last lap.
    void wait_for_segment(size_t segment);
    // Fences the segments that the last draw finished with.
    void fence_left_segments();

    static constexpr size_t kMaxVertices = 6 * 8192;
    // Room for several frames of a busy scene, so a segment is fenced frames
    // before it is written again.
    static constexpr size_t kRingVertices = 2 * kMaxVertices;
    static constexpr size_t kRingSegments = 8;
    static constexpr size_t kSegmentVertices = kRingVertices / kRingSegments;

    std::vector<Vertex> stream_;
    TexturePtr white_;
    std::shared_ptr<Shader> default_shader_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    bool count_fill_ = false;
    size_t ring_capacity_ = 0;  // vertices
    size_t ring_head_ = 0;      // next free vertex of the ring
    // A fence per segment (GLsync), set once its draws were issued.
    std::vector<void*> segment_fences_;
    // Segments the next draw leaves behind: [first, first + count) mod segments.
    size_t leaving_first_ = 0;
    size_t leaving_count_ = 0;
    int generation_ = 0;

    // The last allocation, when it was drawn from an atlas region.
    struct RegionRun {
        size_t first = 0;
        size_t count = 0;
        Rect2 uv;
    };
    RegionRun region_;

    // State of what is pending in the stream.
    TexturePtr texture_;
    BlendMode blend_ = BlendMode::normal;
    Shader* shader_ = nullptr;
    // State last applied to GL, to count real switches.
    unsigned bound_texture_ = 0;
    int bound_blend_ = -1;
    unsigned bound_program_ = 0;

    RenderTarget* frame_target_ = nullptr;
    RenderTarget* target_ = nullptr;
    bool clipping_ = false;
    Rect2 clip_;
    int frame_width_ = 0;
    int frame_height_ = 0;
    int width_ = 0;
    int height_ = 0;
    mutable RenderStats stats_;
};

}  // namespace engine
