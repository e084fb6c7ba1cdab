/*
 * Reads a whole file below Resources::base_dir() byte for byte, once UserFiles::is_safe_relative
 * has accepted the path.
 */
#include "engine/core/install_files.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/resources.hpp"
#include "engine/core/user_files.hpp"

namespace engine {

std::optional<std::string> InstallFiles::read_text(std::string_view rel) {
    if (!Resources::ready() || !UserFiles::is_safe_relative(rel)) return std::nullopt;
    const std::filesystem::path path = std::filesystem::path(Resources::base_dir()) / std::string(rel);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets failbit on text, not badbit on in, so it yields an empty string rather
    // than nullopt.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace engine
