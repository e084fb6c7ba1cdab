#pragma once
// Textures loaded by path from the game's resources, each loaded once and
// kept for the run. Paths are relative ("assets/.../a_cat.png"); they are
// read through Resources when it is initialised, else from a base folder.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.hpp"

namespace engine {

struct TextureCache {
    TextureCache() = delete;

    // The cached texture, loading it first; nullptr when missing or unreadable.
    static TexturePtr load(std::string_view path, TextureFilter filter = TextureFilter::nearest);
    // The pixels of a picture that is only ever cut up, never drawn whole: a
    // texture's when one is cached under the path, else the file's, decoded
    // without making (and keeping) a texture of it.
    static std::optional<Image> read(std::string_view path);
    static bool exists(std::string_view path);
    // Puts a texture made in code under a key (the same key loads it back).
    static void insert(std::string_view key, TexturePtr texture);
    static size_t size();
    static void clear();
    // Folder used when Resources is not initialised (defaults to the working folder).
    static void set_base_folder(std::string folder);
};

}  // namespace engine
