/*
 * Keeps the tomes a hero holds per school and turns them into learned schools, then into the
 * school a class fights with. Learning needs a tome in the hero's materials and adds the school to
 * his progress; choosing accepts only a school that is already unlocked. Both check everything
 * before they change the hero, so a refusal leaves him as he was.
 */
#include "game/actors/hero_schools.hpp"

#include "engine/core/text_format.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/art/rgba_color.hpp"
#include "game/combat/fx.hpp"
#include "game/core/game.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/skill_db.hpp"

namespace lomavia {

void HeroSchools::add_tome(Player& hero, std::string_view school, int64_t amount) {
    if (amount <= 0 || school.empty()) return;
    // The tome map is optional and is created by the first tome gained; until then tome_count
    // reads it as 0.
    if (!hero.materials.tomes) hero.materials.tomes.emplace();
    (*hero.materials.tomes)[std::string(school)] += amount;
}

int64_t HeroSchools::tome_count(const Player& hero, std::string_view school) {
    return hero.materials.tomes ? HeroMaterials::count_in(*hero.materials.tomes, school) : 0;
}

std::string HeroSchools::learn_school(Player& hero, std::string_view school) {
    const SchoolRecord& info = SkillDB::school_info(school);
    if (info.id.empty() || SkillDB::school_class(school).empty()) return "Không có hệ này.";
    if (hero.school_unlocked(school)) return engine::format("Đã học %s.", {info.name});
    // A count above zero also proves that the optional map exists, which the dereference below
    // relies on.
    if (tome_count(hero, school) <= 0)
        return engine::format("Cần %s — rơi từ Boss Thế Giới, Giáng Uyên, Thử Thách Vô Song.",
                              {SkillDB::tome_name(school)});
    (*hero.materials.tomes)[std::string(school)] -= 1;
    hero.progress.mage_schools.emplace_back(school);
    game().toast(engine::format("Lĩnh ngộ %s!", {info.name}), std::string(info.desc), to_color(info.color));
    return {};
}

std::string HeroSchools::set_school(Player& hero, std::string_view school) {
    const std::string_view owner = SkillDB::school_class(school);
    if (owner.empty()) return "Không có hệ này.";
    const SchoolRecord& info = SkillDB::school_info(school);
    if (!hero.school_unlocked(school)) return engine::format("Chưa lĩnh ngộ %s.", {info.name});
    hero.class_schools[std::string(owner)] = std::string(school);
    // The choice is stored under the school's own class, so for another class the work ends here;
    // the look and cooldowns below belong to the class being played.
    if (owner != hero.class_id) return {};
    if (HeroMotor* m = hero.motor()) m->apply_look();  // the weapon follows the school
    for (Cooldown& c : hero.cooldowns) c.left = 0.0;
    game().message(engine::format("%s chuyển sang %s.", {hero.class_data->name, info.name}));
    FX::spawn(hero.get_global_position(), "ring", SWITCH_RING_RADIUS, to_color(info.color), SWITCH_RING_TIME);
    return {};
}

}  // namespace lomavia
