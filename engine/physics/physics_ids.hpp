#pragma once
// Handles of bodies and areas in a PhysicsWorld: an index with a generation,
// so a handle to something removed never resolves to its successor.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

template <class Tag>
struct PhysicsHandle {
    static constexpr uint32_t kNone = UINT32_MAX;
    uint32_t index = kNone;
    uint32_t generation = 0;

    bool is_null() const { return index == kNone; }
    friend bool operator==(const PhysicsHandle&, const PhysicsHandle&) = default;
    friend bool operator<(const PhysicsHandle& a, const PhysicsHandle& b) {
        return a.index != b.index ? a.index < b.index : a.generation < b.generation;
    }
};

struct BodyTag {};
struct AreaTag {};
using BodyId = PhysicsHandle<BodyTag>;
using AreaId = PhysicsHandle<AreaTag>;

// Collision layers are bit sets: layer 1 is bit value 1, and so on.
using LayerBits = uint32_t;

}  // namespace engine

template <class Tag>
struct std::hash<engine::PhysicsHandle<Tag>> {
    std::size_t operator()(const engine::PhysicsHandle<Tag>& h) const noexcept {
        return std::hash<uint64_t>{}((static_cast<uint64_t>(h.generation) << 32) | h.index);
    }
};
