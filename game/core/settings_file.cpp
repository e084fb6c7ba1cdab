/*
 * Moves the preferences between a Settings object and a config file through one table of member
 * pointers, so reading and writing share the same keys. Loading sets the touch default, reads the
 * fields over the values already present, applies two special rules and then hands the file to the
 * key bindings. Saving builds a new config from both objects and writes it.
 */
#include "game/core/settings_file.hpp"

#include <cmath>
#include <type_traits>
#include <variant>

#include "engine/core/config_file.hpp"
#include "engine/core/user_files.hpp"
#include "game/core/key_bindings.hpp"

namespace lomavia {
namespace {

// One preference: the type of its member pointer picks the branch in read_field. The bounds are
// inclusive and not used for a bool; a number listed without bounds would accept only 0.
struct Field {
    std::string_view key;
    std::variant<int Settings::*, double Settings::*, bool Settings::*> member;
    double lo = 0.0;
    double hi = 0.0;
};

// The file's keys in order, with the range a stored number must lie in.
const Field FIELDS[] = {
    {"last_slot", &Settings::last_slot, 1, 3},
    {"master", &Settings::master, 0, 1},
    {"music", &Settings::music, 0, 1},
    {"sfx", &Settings::sfx, 0, 1},
    {"fullscreen", &Settings::fullscreen},
    {"auto_potion", &Settings::auto_potion},
    {"quest_guide", &Settings::quest_guide},
    {"zoom", &Settings::zoom, Settings::MIN_ZOOM, Settings::MAX_ZOOM},
    {"screen_shake", &Settings::screen_shake},
    {"damage_numbers", &Settings::damage_numbers},
    {"skill_cutin", &Settings::skill_cutin},
    {"auto_potion_pct", &Settings::auto_potion_pct, 0, 100},
    {"loot_min_rarity", &Settings::loot_min_rarity, 0, 3},
    {"touch_controls", &Settings::touch_controls},
};

using engine::ConfigType;

void read_field(const engine::ConfigFile& file, const Field& f, Settings& s) {
    const std::string_view sec = SettingsFile::SECTION;
    const auto type = file.type(sec, f.key);
    // A key that is not in the file leaves the member as the caller set it.
    if (!type) return;
    if (auto* m = std::get_if<bool Settings::*>(&f.member)) {
        if (*type == ConfigType::Bool) s.*(*m) = file.get_bool(sec, f.key, s.*(*m));
    } else if (auto* m = std::get_if<int Settings::*>(&f.member)) {
        const int64_t v = file.get_int(sec, f.key, 0);
        // A number out of range is dropped, not clamped: 101 for "auto_potion_pct" keeps the old
        // value, not 100. The range test also ensures that the cast to int loses nothing.
        if (*type == ConfigType::Int && v >= f.lo && v <= f.hi) s.*(*m) = static_cast<int>(v);
    } else if (auto* m = std::get_if<double Settings::*>(&f.member)) {
        // The NAN fallback fails isfinite, so falling back to it keeps the old value.
        const double v = file.get_number(sec, f.key, NAN);
        if (std::isfinite(v) && v >= f.lo && v <= f.hi) s.*(*m) = v;
    }
}

}  // namespace

void SettingsFile::read(const engine::ConfigFile& file, Settings& settings, bool touch_device) {
    for (const Field& f : FIELDS) read_field(file, f, settings);
    if (!file.has(SECTION, "touch_controls")) settings.touch_controls = touch_device;
    // A file without "display_v" counts as version 1. This must follow the loop, since it
    // overrides the stored "fullscreen"; the next write stores version 2, and from then on the
    // player's choice holds.
    if (file.get_int(SECTION, "display_v", 1) < DISPLAY_VERSION) settings.fullscreen = true;
}

void SettingsFile::write(engine::ConfigFile& file, const Settings& settings) {
    for (const Field& f : FIELDS) {
        std::visit(
            [&](auto member) {
                const auto value = settings.*member;
                // `value` is declared const, so its type is const int; a comparison with plain int
                // would never match.
                if constexpr (std::is_same_v<decltype(value), const int>) {
                    file.set_int(SECTION, f.key, value);
                } else {
                    file.set(SECTION, f.key, value);
                }
            },
            f.member);
    }
    file.set_int(SECTION, "display_v", DISPLAY_VERSION);
}

bool SettingsFile::load(engine::UserFiles& files, Settings& settings, KeyBindings& keys, bool touch_device) {
    // Set before the file is opened, so the device's default holds even when loading fails.
    settings.touch_controls = touch_device;
    engine::ConfigFile file;
    if (!file.load(files, PATH)) return false;
    read(file, settings, touch_device);
    keys.keys_from_config(file);
    return true;
}

bool SettingsFile::save(engine::UserFiles& files, const Settings& settings, const KeyBindings& keys) {
    // Starts empty, so entries that neither writer below sets are not carried over from the old
    // file.
    engine::ConfigFile file;
    write(file, settings);
    keys.keys_to_config(file);
    return file.save(files, PATH);
}

}  // namespace lomavia
