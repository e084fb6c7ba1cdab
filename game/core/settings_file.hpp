#pragma once
// "settings.cfg" in the per-user data folder: section "settings" with every
// preference and the layout version "display_v", section "keys" with the
// rebound keys. Values of a hand-edited file that have the wrong type or lie
// outside their range keep their defaults.
#include <string_view>

#include "game/core/settings.hpp"

namespace engine {
class ConfigFile;
class UserFiles;
}  // namespace engine

namespace lomavia {

class KeyBindings;

struct SettingsFile {
    SettingsFile() = delete;

    static constexpr std::string_view PATH = "settings.cfg";
    static constexpr std::string_view SECTION = "settings";
    // Files older than this layout start in fullscreen once.
    static constexpr int DISPLAY_VERSION = 2;

    // Sets `touch_controls` to `touch_device`, then reads the file over the
    // defaults and the key overrides. False (defaults kept) when the file is
    // missing or malformed.
    static bool load(engine::UserFiles& files, Settings& settings, KeyBindings& keys, bool touch_device);
    // Writes the whole file anew, atomically. False when the write fails.
    static bool save(engine::UserFiles& files, const Settings& settings, const KeyBindings& keys);

    static void read(const engine::ConfigFile& file, Settings& settings, bool touch_device);
    static void write(engine::ConfigFile& file, const Settings& settings);
};

}  // namespace lomavia
