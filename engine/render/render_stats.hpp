#pragma once
// Counters kept by the renderer so that tests and benchmarks can assert on
// batching. Reset per frame by Renderer::begin_frame (texture memory is a
// running total of live GPU textures and is never reset).
#include <cstdint>

namespace engine {

struct RenderStats {
    int64_t draw_calls = 0;     // GL draw calls issued (flushes)
    int64_t batched_draws = 0;  // primitives appended to the stream
    int64_t vertices = 0;
    int64_t texture_switches = 0;
    int64_t shader_switches = 0;
    int64_t blend_switches = 0;
    int64_t target_switches = 0;
    int64_t uploaded_bytes = 0;  // vertex bytes sent to the GPU
    int64_t stream_orphans = 0;  // times the vertex buffer was reallocated
    int64_t stream_waits = 0;    // writes that had to wait for the GPU to finish with the ring
    int64_t texture_memory = 0;  // bytes held by uploaded textures
    // Pixels the drawn triangles cover inside the target, counted once per
    // triangle: the fill a software rasteriser pays for; divided by the
    // target's area it is the frame's overdraw. Counted only while the
    // renderer is asked to (Renderer::count_fill), since it walks every
    // triangle of every flush.
    int64_t covered_pixels = 0;
};

}  // namespace engine
