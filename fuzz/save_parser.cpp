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
        const std::string summary = lomavia::TitleScene::slot_summary(record);
        if (summary.find("Lv -") != std::string::npos || summary.find("Lv 0 ") != std::string::npos)
            std::abort();
    }
    return 0;
}
