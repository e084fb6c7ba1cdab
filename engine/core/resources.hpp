#pragma once
// Read-only game resources through PhysFS. The game's folder is the base;
// resource packs (zip files, whatever their extension, such as "v4.pck")
// mounted later take precedence over it, the last mounted first. Paths are
// relative and use "/" ("assets/sfx/hit.wav"). Every call is safe before
// init() and after shutdown(): nothing exists, nothing reads.
//
//   engine::Resources::init();                          // the executable's folder
//   engine::Resources::init(LOMAVIA_BUILD_DIR);         // tests: <build>/assets/...
//   engine::Resources::mount_pack(user_files().absolute("patch/v4.pck"));
//   auto bytes = engine::Resources::read_bytes("assets/sfx/hit.wav");   // nullopt when missing
//   auto key = engine::Resources::read_installed_text("config/save.cfg"); // the base folder only
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Resources {
    Resources() = delete;

    // Starts PhysFS when needed and makes `base_dir` (the executable's folder
    // when empty) the base. Calling it again swaps the base and keeps packs.
    static bool init(const std::string& base_dir = {});
    // Unmounts everything and stops PhysFS if init() started it.
    static void shutdown();
    static bool ready();
    static const std::string& base_dir();

    // Mounts a pack over the base and any earlier pack.
    static bool mount_pack(const std::string& pack_path);
    static bool unmount_pack(const std::string& pack_path);
    static const std::vector<std::string>& packs();

    static bool exists(std::string_view path);
    static bool is_dir(std::string_view path);
    static std::optional<std::vector<uint8_t>> read_bytes(std::string_view path);
    static std::optional<std::string> read_text(std::string_view path);
    // A file of the installation itself: read from the base folder on disk,
    // never from a pack, so no mounted pack can stand in for the keys and
    // settings that decide what a pack or a save may do. A path that is
    // absolute or climbs out with ".." reads nothing.
    static std::optional<std::vector<uint8_t>> read_installed_bytes(std::string_view path);
    static std::optional<std::string> read_installed_text(std::string_view path);
    // Names in a folder, merged over the base and all packs, sorted.
    static std::vector<std::string> list(std::string_view dir);
};

}  // namespace engine
