#pragma once
// Recorded drawing: the triangles a node drew in its own coordinates,
// kept until it asks to redraw and replayed every frame through its
// current transform and modulate.
#include <vector>

#include "engine/render/draw_sink.hpp"
#include "engine/render/transform2d.hpp"

namespace engine {

class DrawList : public DrawSink {
  public:
    Vertex* allocate(size_t count, const TexturePtr& texture, BlendMode blend, Shader* shader) override;
    void clear();
    bool empty() const { return vertices_.empty(); }
    size_t vertex_count() const { return vertices_.size(); }
    // The box around every recorded vertex, in the recording's coordinates
    // (worked out once per recording).
    Rect2 bounds() const;

    void replay(DrawSink& sink, const Transform2D& transform, Color modulate) const;

  private:
    struct Run {
        TexturePtr texture;
        BlendMode blend;
        Shader* shader;
        size_t first;
        size_t count;
    };
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    mutable Rect2 bounds_;
    mutable bool bounds_known_ = false;
};

}  // namespace engine
