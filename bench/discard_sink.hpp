#pragma once
// A draw sink that throws the vertices away: what the tree walk, layout and
// tessellation cost alone, without the driver (llvmpipe rasterises on the
// CPU and would dominate the figures).
#include <cstdint>
#include <vector>

#include "engine/render/draw_sink.hpp"

namespace bench_support {

class DiscardSink : public engine::DrawSink {
  public:
    engine::Vertex* allocate(size_t count, const engine::TexturePtr&, engine::BlendMode,
                             engine::Shader*) override {
        if (buffer_.size() < count) buffer_.resize(count);
        vertices += static_cast<int64_t>(count);
        return buffer_.data();
    }
    int64_t vertices = 0;

  private:
    std::vector<engine::Vertex> buffer_;
};

}  // namespace bench_support
