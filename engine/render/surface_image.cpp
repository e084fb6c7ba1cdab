/*
 * Decodes picture bytes into an Image: SDL_image builds a surface, which is converted to four-byte
 * RGBA and copied out row by row. Each function frees the surface it made itself; the one passed
 * to from_surface stays the caller's.
 */
#include "engine/render/surface_image.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {

Image SurfaceImage::from_surface(SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Source rows are stepped by pitch, since SDL may pad them; the Image rows are packed at w
        // * 4 bytes.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4,
                  image.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<Image> SurfaceImage::decode(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    // The 1 makes SDL_image close rw, on failure too.
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (!surface) return std::nullopt;
    Image image = from_surface(surface);
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace engine
