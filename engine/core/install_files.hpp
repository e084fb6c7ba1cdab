#pragma once
// Files of the installation itself (the folder the game runs from), read
// directly and never through a mounted resource pack: settings and keys that
// a downloaded pack must not be able to replace.
//
//   auto text = engine::InstallFiles::read_text("config/online.cfg");   // nullopt when missing
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct InstallFiles {
    InstallFiles() = delete;

    // A relative path inside the installation's folder (Resources' base);
    // nullopt when missing, unreadable or when the path climbs out.
    static std::optional<std::string> read_text(std::string_view rel);
};

}  // namespace engine
