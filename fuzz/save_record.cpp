// Fuzz target: a save file applied to a hero (every sub-record loader:
// inventory and items, quests, progress, companions, daily state, skills),
// then saved and read back, as a load and the next autosave do.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/json.hpp"
#include "engine/core/resources.hpp"
#include "game/actors/player.hpp"
#include "game/core/save_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = engine::Resources::init(LOMAVIA_BUILD_DIR);
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const lomavia::SaveRecord record = lomavia::SaveFile::parse_save_text(text);
    if (record.empty()) return 0;
    lomavia::Player hero;
    hero.apply_save(record);
    if (hero.level < 1 || hero.gold < 0 || hero.combat_power() < 0) std::abort();

    // The next save writes a body that reads back, and loads into a hero again.
    const std::string body = lomavia::SaveFile::body_text(hero.to_save());
    const auto again = engine::Json::parse_object(body);
    if (!again) std::abort();
    lomavia::Player reloaded;
    reloaded.apply_save(lomavia::SaveRecord(*again));
    if (reloaded.level != hero.level) std::abort();
    return 0;
}
