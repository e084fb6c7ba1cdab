#pragma once
// The version the running game really is. A mounted patch pack carries newer
// scripts and resources, so it may bring a small version file of its own
// that names its code and name; without one the built-in constants hold.
// The code goes to the service (X-Game-Ver, score submissions) and decides
// whether an offered version is newer; the name is the one shown.
//
//   core/version.cfg:   [version]  code = 4  name = "1.3"
#include <string>
#include <string_view>

namespace lomavia {

struct GameVersion {
    GameVersion() = delete;

    static constexpr std::string_view RESOURCE = "core/version.cfg";

    // The file's positive integer "code", else Game::VERSION_CODE.
    static int code();
    // The file's non-empty "name", else Game::VERSION_NAME.
    static std::string name();
};

}  // namespace lomavia
