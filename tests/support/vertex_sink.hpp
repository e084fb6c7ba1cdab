#pragma once
// A draw sink that keeps every vertex drawn, in target pixels, with its
// colour, for tests that check what was drawn where without a GPU.
#include <vector>

#include "engine/render/draw_sink.hpp"

namespace lomavia::test {

class VertexSink : public engine::DrawSink {
  public:
    std::vector<engine::Vertex> vertices;
    engine::Vertex* allocate(size_t count, const engine::TexturePtr&, engine::BlendMode,
                             engine::Shader*) override {
        const size_t first = vertices.size();
        vertices.resize(first + count);
        return vertices.data() + first;
    }
};

}  // namespace lomavia::test
