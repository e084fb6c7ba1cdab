#pragma once
// Where tessellated triangles go: straight into the renderer's stream, or
// into a recorded draw list that is replayed every frame.
#include <cstddef>

#include "engine/render/texture.hpp"
#include "engine/render/vertex.hpp"

namespace engine {

class Shader;

class DrawSink {
  public:
    virtual ~DrawSink() = default;
    // Returns room for `count` vertices (whole triangles) drawn with this
    // state; the caller fills all of them before the next call.
    virtual Vertex* allocate(size_t count, const TexturePtr& texture, BlendMode blend, Shader* shader) = 0;
    // Limits what follows to a rectangle of target pixels (none: the whole
    // target). Sinks that cannot clip ignore it.
    virtual void set_clip(const Rect2* /*clip*/) {}
};

}  // namespace engine
