/*
 * Parses the version file afresh on every call and takes one field from it. Code and name fall
 * back to the built-in constants separately, so one may come from the file while the other does
 * not.
 */
#include "game/core/game_version.hpp"

#include <cstdint>
#include <optional>

#include "engine/core/config_file.hpp"
#include "engine/core/resources.hpp"
#include "game/core/game.hpp"

namespace lomavia {
namespace {

constexpr std::string_view SECTION = "version";

std::optional<engine::ConfigFile> version_file() {
    // Through the resources on purpose: the pack's own file wins.
    const auto text = engine::Resources::read_text(GameVersion::RESOURCE);
    engine::ConfigFile file;
    if (!text || !file.parse(*text)) return std::nullopt;
    return file;
}

}  // namespace

int GameVersion::code() {
    if (const auto file = version_file()) {
        const int64_t code = file->get_int(SECTION, "code", 0);
        // The range is checked before the narrowing cast; 4294967297 would otherwise end up as 1.
        if (code > 0 && code <= INT32_MAX) return static_cast<int>(code);
    }
    return Game::VERSION_CODE;
}

std::string GameVersion::name() {
    if (const auto file = version_file()) {
        std::string name = file->get_text(SECTION, "name", "");
        if (!name.empty()) return name;
    }
    return std::string(Game::VERSION_NAME);
}

}  // namespace lomavia
