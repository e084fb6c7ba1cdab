// Fuzz target: a save file's text as the title screen and the slot load read
// it (the signature check, the JSON body, the slot summary).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/json.hpp"
#include "engine/core/resources.hpp"
#include "game/core/save_file.hpp"
#include "game/ui/title_scene.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = engine::Resources::init(LOMAVIA_BUILD_DIR);  // the signing key
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (bool signed_install : {false, true}) {
        const lomavia::SaveRecord record = lomavia::SaveFile::parse_save_text(text, signed_install);
        if (!record.is_object()) std::abort();
        if (record.empty()) continue;
        // What was taken is within the depth every later step relies on.
        if (engine::Json::depth(nlohmann::json(record)) > engine::Json::MAX_DEPTH) std::abort();
        // The level shown is the one the hero loads as: 1 or more. (The last
        // "  Lv " is ours: a hero's name may hold any text, a map's name none.)
        const std::string summary = lomavia::TitleScene::slot_summary(record);
        const size_t level = summary.rfind("  Lv ");
        if (level == std::string::npos || summary.size() < level + 6) std::abort();
        if (summary[level + 5] < '1' || summary[level + 5] > '9') std::abort();
    }
    return 0;
}
