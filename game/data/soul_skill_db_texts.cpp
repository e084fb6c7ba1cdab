// The soul-skill texts that read other tables: the soul tier names of a
// stage label and the item tables' bonus text of a buff.
#include "engine/core/math_util.hpp"
#include "engine/core/text_format.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/item_db.hpp"
#include "game/data/soul_skill_db.hpp"

namespace lomavia {

std::string SoulSkillDB::describe(const SoulSkillRecord& skill, double units) {
    if (skill.kind != SoulSkillKind::buff) return describe(skill, units, std::string_view{});
    return describe(skill, units, ItemDB::describe_bonus(buff_bonus(skill, false)));
}

std::string SoulSkillDB::stage_label(int stage) {
    stage = engine::clamp(stage, 1, MAX_STAGE);
    const int tier = (stage - 1) / 10;
    const int star = stage - tier * 10;
    return engine::format("%s %d★", {CompanionDB::soul_tier_name(tier), star});
}

}  // namespace lomavia
