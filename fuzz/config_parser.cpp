// Fuzz target: a settings, device or account file as the config parser reads
// it, then the game's settings taken from it. A file that parses writes back
// a text that parses to the same content.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/config_file.hpp"
#include "game/core/settings.hpp"
#include "game/core/settings_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::ConfigFile file;
    if (!file.parse(text)) {
        if (!file.sections().empty()) std::abort();
        return 0;
    }
    const std::string written = file.to_text();
    engine::ConfigFile back;
    if (!back.parse(written) || back.to_text() != written) std::abort();

    lomavia::Settings settings;
    lomavia::SettingsFile::read(file, settings, false);
    if (settings.last_slot < 1 || settings.last_slot > 3) std::abort();
    return 0;
}
