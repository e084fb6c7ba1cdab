/*
 * Maps a path or key to a texture. A load that misses the cache reads the picture from Resources
 * or the base folder, puts it on the shared atlas or in a texture of its own, and remembers it. A
 * failed load is not remembered, so the next call tries again.
 */
#include "engine/render/texture_cache.hpp"

#include "engine/render/texture_atlas.hpp"

#include <filesystem>
#include <map>

#include "engine/core/resources.hpp"
#include "engine/render/surface_image.hpp"

namespace engine {

namespace {

// The transparent comparator lets find take a string_view without building a string.
std::map<std::string, TexturePtr, std::less<>>& cache() {
    static std::map<std::string, TexturePtr, std::less<>> textures;
    return textures;
}

std::string& base_folder() {
    static std::string folder = ".";
    return folder;
}

std::filesystem::path local_path(std::string_view path) {
    return std::filesystem::path(base_folder()) / std::string(path);
}

std::optional<Image> read_image(std::string_view path) {
    if (Resources::ready()) {
        auto bytes = Resources::read_bytes(path);
        if (!bytes) return std::nullopt;
        return SurfaceImage::decode(*bytes);
    }
    return Image::load(local_path(path).string());
}

}  // namespace

TexturePtr TextureCache::load(std::string_view path, TextureFilter filter) {
    auto it = cache().find(path);
    // The filter counts only when the path is first loaded; later calls get the cached texture
    // whatever filter they ask for.
    if (it != cache().end()) return it->second;
    auto image = read_image(path);
    // Both checks are needed: decode can return an Image that is present but empty when the
    // surface conversion fails.
    if (!image || image->empty()) return nullptr;
    // Kept for the run, so small nearest pictures go onto the shared pages.
    TexturePtr texture = filter == TextureFilter::nearest ? TextureAtlas::shared().add(std::move(*image))
                                                          : Texture::from_image(std::move(*image), filter);
    cache().emplace(std::string(path), texture);
    return texture;
}

std::optional<Image> TextureCache::read(std::string_view path) {
    // A region keeps its own CPU image, so this gives the picture alone and not its page.
    if (auto it = cache().find(path); it != cache().end() && it->second) return it->second->image();
    return read_image(path);
}

bool TextureCache::exists(std::string_view path) {
    if (cache().find(path) != cache().end()) return true;
    if (Resources::ready()) return Resources::exists(path);
    std::error_code ec;
    return std::filesystem::is_regular_file(local_path(path), ec);
}

void TextureCache::insert(std::string_view key, TexturePtr texture) {
    cache()[std::string(key)] = std::move(texture);
}

size_t TextureCache::size() {
    return cache().size();
}

void TextureCache::clear() {
    // Drops only the cache's references. Textures held elsewhere live on, and atlas space stays
    // taken, so loading the same small picture again uses a new place.
    cache().clear();
}

void TextureCache::set_base_folder(std::string folder) {
    base_folder() = std::move(folder);
}

}  // namespace engine
