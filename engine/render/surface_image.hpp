#pragma once
// Conversions between SDL surfaces and pictures, and decoding of encoded
// picture bytes (PNG, anything SDL_image reads).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/image.hpp"

struct SDL_Surface;

namespace engine {

struct SurfaceImage {
    SurfaceImage() = delete;
    static Image from_surface(SDL_Surface* surface);
    static std::optional<Image> decode(const std::vector<uint8_t>& bytes);
};

}  // namespace engine
