/*
 * Holds the constant tables of the hero classes and answers the questions asked of them: looks,
 * base stats, unlocks, ultimates and level curves. A class id is turned into a row number by
 * class_index, and that one number serves both DATA and ULTIMATES, so the two arrays must keep the
 * same order. Where a row has to be returned, an unknown id ends at the row of FALLBACK_ID. Unlock
 * checks take another path: they look the id up in HIDDEN and compare that rule with the HeroView,
 * without changing the hero.
 */
#include "game/data/hero_classes.hpp"

#include <cmath>
#include <unordered_map>

#include "engine/core/math_util.hpp"

namespace lomavia {

namespace {

using S = Stat;

// clang-format off
constexpr BaseStat WARRIOR_BASE[] = {
    {S::max_hp, 1200}, {S::max_mp, 200}, {S::max_stamina, 120}, {S::hp_regen, 5}, {S::mp_regen, 2},
    {S::stamina_regen, 12}, {S::atk, 110}, {S::crit_chance, 3}, {S::crit_damage, 110},
    {S::attack_speed, 1.0}, {S::cast_speed, 1.0}, {S::accuracy, 75}, {S::def, 25},
    {S::physical_res, 5}, {S::stagger_res, 10}, {S::knockback_res, 10}, {S::block_chance, 5},
    {S::block_reduction, 20}, {S::dodge_chance, 3}, {S::move_speed, 5.0}};
// clang-format on
// clang-format off
constexpr BaseStat ARCHER_BASE[] = {
    {S::max_hp, 850}, {S::max_mp, 250}, {S::max_stamina, 150}, {S::hp_regen, 2}, {S::mp_regen, 4},
    {S::stamina_regen, 16}, {S::atk, 105}, {S::crit_chance, 12}, {S::crit_damage, 170},
    {S::attack_speed, 1.25}, {S::cast_speed, 1.1}, {S::accuracy, 100}, {S::def, 15},
    {S::stagger_res, 2}, {S::dodge_chance, 2}, {S::move_speed, 6.5}};
// clang-format on
// clang-format off
constexpr BaseStat MAGE_BASE[] = {
    {S::max_hp, 700}, {S::max_mp, 700}, {S::max_stamina, 100}, {S::hp_regen, 2}, {S::mp_regen, 15},
    {S::stamina_regen, 5}, {S::atk, 150}, {S::crit_chance, 5}, {S::crit_damage, 150},
    {S::attack_speed, 0.9}, {S::cast_speed, 1.5}, {S::accuracy, 100}, {S::def, 10},
    {S::magic_res, 10}, {S::dodge_chance, 3}, {S::move_speed, 5.5}};
// clang-format on
// clang-format off
constexpr BaseStat TANK_BASE[] = {
    {S::max_hp, 1850}, {S::max_mp, 180}, {S::max_stamina, 145}, {S::hp_regen, 17}, {S::mp_regen, 2},
    {S::stamina_regen, 10}, {S::atk, 75}, {S::crit_chance, 3}, {S::crit_damage, 110},
    {S::attack_speed, 0.8}, {S::cast_speed, 0.9}, {S::accuracy, 75}, {S::def, 50},
    {S::damage_reduction_pct, 5}, {S::physical_res, 10}, {S::magic_res, 5}, {S::stagger_res, 20},
    {S::knockback_res, 20}, {S::block_chance, 15}, {S::block_reduction, 30}, {S::dodge_chance, 1},
    {S::move_speed, 4.6}};
// clang-format on
// clang-format off
constexpr BaseStat DEMON_ARCHER_BASE[] = {
    {S::max_hp, 950}, {S::max_mp, 300}, {S::max_stamina, 150}, {S::hp_regen, 3}, {S::mp_regen, 5},
    {S::stamina_regen, 16}, {S::atk, 128}, {S::crit_chance, 15}, {S::crit_damage, 190},
    {S::attack_speed, 1.25}, {S::cast_speed, 1.15}, {S::accuracy, 100}, {S::def, 16},
    {S::stagger_res, 4}, {S::dodge_chance, 4}, {S::dark_res, 30}, {S::move_speed, 6.6},
    {S::life_steal, 4}};
// clang-format on
// clang-format off
constexpr BaseStat BLOOD_REAVER_BASE[] = {
    {S::max_hp, 1350}, {S::max_mp, 180}, {S::max_stamina, 130}, {S::hp_regen, 8}, {S::mp_regen, 2},
    {S::stamina_regen, 12}, {S::atk, 132}, {S::crit_chance, 8}, {S::crit_damage, 155},
    {S::attack_speed, 1.1}, {S::cast_speed, 1.0}, {S::accuracy, 80}, {S::def, 18},
    {S::physical_res, 5}, {S::stagger_res, 15}, {S::knockback_res, 15}, {S::dodge_chance, 3},
    {S::move_speed, 5.6}, {S::life_steal, 9}};
// clang-format on
// clang-format off
constexpr BaseStat YIN_YANG_BASE[] = {
    {S::max_hp, 820}, {S::max_mp, 820}, {S::max_stamina, 110}, {S::hp_regen, 3}, {S::mp_regen, 16},
    {S::stamina_regen, 6}, {S::atk, 148}, {S::crit_chance, 7}, {S::crit_damage, 160},
    {S::attack_speed, 0.95}, {S::cast_speed, 1.55}, {S::accuracy, 100}, {S::def, 14},
    {S::magic_res, 15}, {S::dodge_chance, 3}, {S::light_res, 25}, {S::dark_res, 25},
    {S::move_speed, 5.6}};
// clang-format on
// clang-format off
constexpr BaseStat DRAGON_KNIGHT_BASE[] = {
    {S::max_hp, 2100}, {S::max_mp, 220}, {S::max_stamina, 150}, {S::hp_regen, 18}, {S::mp_regen, 3},
    {S::stamina_regen, 10}, {S::atk, 98}, {S::crit_chance, 5}, {S::crit_damage, 130},
    {S::attack_speed, 0.85}, {S::cast_speed, 0.95}, {S::accuracy, 80}, {S::def, 56},
    {S::damage_reduction_pct, 6}, {S::physical_res, 10}, {S::stagger_res, 25}, {S::knockback_res, 25},
    {S::block_chance, 18}, {S::block_reduction, 32}, {S::dodge_chance, 1}, {S::fire_res, 45},
    {S::move_speed, 4.9}};
// clang-format on
// clang-format off
constexpr BaseStat FALLEN_GOD_BASE[] = {
    {S::max_hp, 1500}, {S::max_mp, 900}, {S::max_stamina, 140}, {S::hp_regen, 10}, {S::mp_regen, 14},
    {S::stamina_regen, 12}, {S::atk, 170}, {S::crit_chance, 10}, {S::crit_damage, 180},
    {S::attack_speed, 1.0}, {S::cast_speed, 1.4}, {S::accuracy, 100}, {S::def, 35},
    {S::physical_res, 12}, {S::magic_res, 15}, {S::stagger_res, 30}, {S::knockback_res, 30},
    {S::dodge_chance, 4}, {S::fire_res, 15}, {S::ice_res, 15}, {S::light_res, 15}, {S::dark_res, 30},
    {S::move_speed, 6.0}};
// clang-format on

constexpr Element YIN_YANG_ELEMENTS[] = {Element::light, Element::dark};

}  // namespace

// clang-format off
const std::array<ClassRecord, 9> HeroClasses::DATA = {{
    {.id = "warrior", .name = "Chiến Binh", .color = Rgba{0.78f, 0.24f, 0.22f}, .hair = Rgba{0.32f, 0.18f, 0.1f},
     .weapon = "sword", .ranged = false, .attack_range = 22.0, .dmg = DamageType::physical,
     .base = WARRIOR_BASE},
    {.id = "archer", .name = "Xạ Thủ", .color = Rgba{0.24f, 0.62f, 0.32f}, .hair = Rgba{0.85f, 0.72f, 0.35f},
     .weapon = "bow", .ranged = true, .attack_range = 150.0, .dmg = DamageType::physical,
     .projectile = ProjectileLook{280.0, Rgba{1.0f, 0.92f, 0.65f}, ProjectileKind::arrow},
     .base = ARCHER_BASE},
    {.id = "mage", .name = "Pháp Sư", .color = Rgba{0.32f, 0.36f, 0.82f}, .hair = Rgba{0.9f, 0.9f, 0.95f},
     .weapon = "staff", .ranged = true, .attack_range = 140.0, .dmg = DamageType::magic,
     .projectile = ProjectileLook{210.0, Rgba{0.55f, 0.75f, 1.0f}, ProjectileKind::bolt},
     .base = MAGE_BASE},
    {.id = "tank", .name = "Hộ Vệ", .color = Rgba{0.55f, 0.58f, 0.65f}, .hair = Rgba{0.2f, 0.2f, 0.22f},
     .weapon = "mace", .ranged = false, .attack_range = 20.0, .dmg = DamageType::physical,
     .base = TANK_BASE},
    {.id = "demon_archer", .name = "Ma Tiễn Thủ", .color = Rgba{0.42f, 0.12f, 0.45f},
     .hair = Rgba{0.85f, 0.85f, 0.9f}, .weapon = "bow", .ranged = true, .attack_range = 165.0,
     .dmg = DamageType::physical,
     .projectile = ProjectileLook{320.0, Rgba{0.75f, 0.3f, 1.0f}, ProjectileKind::arrow},
     .base = DEMON_ARCHER_BASE, .hidden = true, .element = Element::dark,
     .desc = "Cung thủ đã khế ước với ma giới: tên hắc ám, hút máu và đòn chí mạng cực cao."},
    {.id = "blood_reaver", .name = "Huyết Ma Kiếm", .color = Rgba{0.55f, 0.05f, 0.08f},
     .hair = Rgba{0.15f, 0.05f, 0.05f}, .weapon = "sword", .ranged = false, .attack_range = 26.0,
     .dmg = DamageType::physical, .base = BLOOD_REAVER_BASE, .hidden = true,
     .desc = "Kiếm sĩ uống máu kẻ thù: hút máu cực mạnh, càng chiến đấu lâu càng mạnh."},
    {.id = "yin_yang", .name = "Âm Dương Sư", .color = Rgba{0.92f, 0.92f, 0.95f}, .hair = Rgba{0.1f, 0.1f, 0.12f},
     .weapon = "staff", .ranged = true, .attack_range = 145.0, .dmg = DamageType::magic,
     .projectile = ProjectileLook{230.0, Rgba{1.0f, 1.0f, 0.9f}, ProjectileKind::bolt},
     .base = YIN_YANG_BASE, .hidden = true, .elements = YIN_YANG_ELEMENTS,
     .desc = "Bậc thầy âm dương: đòn đánh luân phiên thánh quang và bóng tối, mana dồi dào."},
    {.id = "dragon_knight", .name = "Long Kỵ Sĩ", .color = Rgba{0.85f, 0.4f, 0.1f}, .hair = Rgba{0.9f, 0.75f, 0.3f},
     .weapon = "mace", .ranged = false, .attack_range = 24.0, .dmg = DamageType::physical,
     .base = DRAGON_KNIGHT_BASE, .hidden = true, .element = Element::fire,
     .desc = "Mang huyết mạch của rồng: long giáp, khiên lửa và những đòn đánh thiêu đốt."},
    {.id = "fallen_god", .name = "Thần Sa Ngã", .color = Rgba{0.2f, 0.12f, 0.35f}, .hair = Rgba{1.0f, 0.85f, 0.4f},
     .weapon = "staff", .ranged = true, .attack_range = 150.0, .dmg = DamageType::magic,
     .projectile = ProjectileLook{260.0, Rgba{1.0f, 0.8f, 0.35f}, ProjectileKind::bolt},
     .base = FALLEN_GOD_BASE, .hidden = true, .element = Element::dark,
     .desc = "Vị thần bị đày khỏi thiên giới, nắm giữ năm thần vực; uy áp của hắn tỏa ra những "
             "xung trọng lực gây sát thương chuẩn quanh mình.",
     .presence_every = 2.5, .presence_power = 0.9, .presence_radius = 80.0},
}};
// clang-format on

const std::array<UnlockRule, 5> HeroClasses::HIDDEN = {{
    {.class_id = "demon_archer", .adv = 3, .kills = 5000},
    {.class_id = "blood_reaver", .trial = 40},
    {.class_id = "yin_yang", .rift = 20},
    {.class_id = "dragon_knight", .boss = "boss_dragon"},
    {.class_id = "fallen_god", .abyss_or_peerless = 100},
}};

// clang-format off
const std::array<SkillRecord, 9> HeroClasses::ULTIMATES = {{
    {.name = "Thiên Kiếm Trảm", .type = SkillType::spin, .cooldown = 40.0, .mp = 120.0, .power = 5.5,
     .radius = 70.0, .knockback = 260.0, .stun = 1.5, .ultimate = true},
    {.name = "Vạn Tiễn Tề Phát", .type = SkillType::rain, .cooldown = 40.0, .mp = 120.0, .power = 1.4,
     .radius = 80.0, .delay = 0.3, .ticks = 12, .interval = 0.18, .ultimate = true},
    {.name = "Thiên Hỏa Lưu Tinh", .type = SkillType::rain, .cooldown = 45.0, .mp = 160.0, .power = 4.0,
     .color = Rgba{1.0f, 0.45f, 0.2f}, .element = Element::fire, .radius = 72.0, .delay = 0.5, .ticks = 5,
     .interval = 0.35, .ultimate = true},
    {.name = "Bất Động Minh Vương", .type = SkillType::nova, .cooldown = 40.0, .mp = 100.0, .power = 3.0,
     .radius = 72.0, .knockback = 240.0, .stun = 2.5, .ultimate = true, .invulnerable = 3.0},
    {.name = "Ma Thần Diệt Thế Tiễn", .type = SkillType::rain, .cooldown = 40.0, .mp = 130.0, .power = 1.8,
     .color = Rgba{0.7f, 0.25f, 1.0f}, .element = Element::dark, .radius = 84.0, .delay = 0.3, .ticks = 12,
     .interval = 0.16, .ultimate = true},
    {.name = "Huyết Hải Tu La", .type = SkillType::spin, .cooldown = 40.0, .mp = 110.0, .power = 6.5,
     .color = Rgba{0.9f, 0.1f, 0.15f}, .radius = 74.0, .knockback = 240.0, .stun = 1.0, .heal = 0.25,
     .ultimate = true},
    {.name = "Âm Dương Luân Hồi", .type = SkillType::nova, .cooldown = 42.0, .mp = 170.0, .power = 6.0,
     .color = Rgba{1.0f, 1.0f, 0.85f}, .element = Element::light, .radius = 80.0, .knockback = 160.0,
     .stun = 1.5, .heal = 0.3, .ultimate = true},
    {.name = "Long Thần Giáng Thế", .type = SkillType::nova, .cooldown = 40.0, .mp = 110.0, .power = 4.5,
     .color = Rgba{1.0f, 0.5f, 0.15f}, .element = Element::fire, .radius = 80.0, .knockback = 260.0,
     .stun = 2.0, .fx = "dragon", .ultimate = true, .invulnerable = 2.5},
    {.name = "Thần Vực Giáng Lâm", .type = SkillType::rain, .cooldown = 45.0, .mp = 200.0, .power = 5.5,
     .color = Rgba{1.0f, 0.8f, 0.35f}, .element = Element::dark, .dmg = DamageType::true_damage,
     .radius = 90.0, .delay = 0.6, .ticks = 6, .interval = 0.3, .ultimate = true},
}};
// clang-format on

namespace {

// Index of a class id in DATA, or -1.
int class_index(std::string_view id) {
    // The map is built on the first call and reused afterwards. Its keys are views of the string
    // literals in DATA, so nothing is copied and they stay valid for the whole run.
    static const std::unordered_map<std::string_view, int> index = [] {
        std::unordered_map<std::string_view, int> map;
        // emplace keeps the first entry for a key, so if two rows shared an id, the later one
        // could not be reached by id.
        for (size_t i = 0; i < HeroClasses::DATA.size(); ++i)
            map.emplace(HeroClasses::DATA[i].id, static_cast<int>(i));
        return map;
    }();
    // The -1 for an unknown id must be handled before the result is used as an index. has_class
    // tests its sign, while get_data and ultimate_row swap in the fallback row.
    auto it = index.find(id);
    return it == index.end() ? -1 : it->second;
}

// Looked up by id, not stored as a number, so reordering DATA cannot shift it; with the present
// rows it is 1. FALLBACK_ID must name a row of DATA, since the callers index with this result
// unchecked.
int fallback_index() {
    return class_index(HeroClasses::FALLBACK_ID);
}

}  // namespace

// Both growth_factor and exp_to_next pass their level through here: 0 and negative levels count as
// 1, and 500 counts as 330.
int HeroClasses::clamp_level(int level) {
    return engine::clamp(level, 1, MAX_HERO_LEVEL);
}

bool HeroClasses::has_class(std::string_view id) {
    return class_index(id) >= 0;
}

// A plain scan is enough for five rows. The pointer refers to the static table, so callers may
// keep it and must not free it. Null means "no rule", which is_hidden and meets_unlock both build
// on.
const UnlockRule* HeroClasses::unlock_rule(std::string_view id) {
    for (const auto& rule : HIDDEN)
        if (rule.class_id == id) return &rule;
    return nullptr;
}

// What counts is a row in HIDDEN, not the `hidden` flag of the ClassRecord. A new hidden class
// therefore needs its rule there, and also an entry in HIDDEN_ORDER before playable can list it.
// An unknown id has no rule and so is not hidden.
bool HeroClasses::is_hidden(std::string_view id) {
    return unlock_rule(id) != nullptr;
}

// Tells whether the hero's progress is good enough for the class, not whether the class has been
// granted; is_unlocked answers that. Each test below rejects on its own, so the order affects only
// how early the answer comes.
bool HeroClasses::meets_unlock(const HeroView& hero, std::string_view id) {
    const UnlockRule* rule = unlock_rule(id);
    // Covers the four base classes, but an unknown id gets true here as well. Use has_class first
    // where the id may be wrong.
    if (!rule) return true;
    // Reaching a threshold exactly is enough. demon_archer asks for advancement 3 and 5000 kills,
    // so 3 with 5000 passes and 3 with 4999 fails at the next test. Fields a rule leaves at 0 let
    // any counter of 0 or more through.
    if (hero.advancement() < rule->adv) return false;
    if (hero.total_kills() < rule->kills) return false;
    if (hero.trial_best() < rule->trial) return false;
    if (hero.rift_best() < rule->rift) return false;
    // The empty test comes first so that kills_of is asked only about a real enemy type. One
    // recorded kill is sufficient.
    if (!rule->boss.empty() && hero.kills_of(rule->boss) <= 0) return false;
    // Either half satisfies this condition: a peerless hero passes with any abyss result, others
    // need at least the stored value, 100 for fallen_god. The first operand tests whether the
    // optional holds a value, not whether that value is nonzero, so it also guards the dereference
    // at the end.
    if (rule->abyss_or_peerless && !hero.is_peerless() && hero.abyss_best() < *rule->abyss_or_peerless)
        return false;
    return true;
}

// Goes by the hero's stored list, so a hero who meets the rule but has not been given the class is
// still locked out. Ids without a rule, unknown ones included, count as unlocked.
bool HeroClasses::is_unlocked(const HeroView& hero, std::string_view id) {
    return !is_hidden(id) || hero.has_hidden_class(id);
}

// The base classes come first, then the owned hidden ones in HIDDEN_ORDER, whatever order they
// were gained in. The views point at constants of the class, so the list may outlive the hero.
std::vector<std::string_view> HeroClasses::playable(const HeroView& hero) {
    std::vector<std::string_view> out(ORDER.begin(), ORDER.end());
    for (auto id : HIDDEN_ORDER)
        if (hero.has_hidden_class(id)) out.push_back(id);
    return out;
}

// Always yields a row, so callers need no null check, but they cannot tell an unknown id from a
// real "archer". Ask has_class when the difference matters.
const ClassRecord& HeroClasses::get_data(std::string_view id) {
    int i = class_index(id);
    // The sign is tested before the cast, because -1 turned into size_t would be a huge index.
    return DATA[static_cast<size_t>(i >= 0 ? i : fallback_index())];
}

// Growth is linear on the base value and does not compound: atk at level 11 gives 1 + 0.07 × 10 =
// 1.7. Level 1 gives exactly 1, so the base tables are the level 1 values.
double HeroClasses::growth_factor(Stat s, int level) {
    for (const auto& g : GROWTH_PER_LEVEL)
        if (g.stat == s) return 1.0 + g.per_level * (clamp_level(level) - 1);
    return 1.0;
}

// Fills in the class's base values, then scales them, in that order because the second loop
// multiplies what the first one stored. A level 11 warrior has atk 110 × 1.7 = 187 and max_hp 1200
// × 1.6 = 1920.
StatBlock HeroClasses::base_stats(std::string_view id, int level) {
    StatBlock block;
    // Values are assigned, not summed, so a stat listed twice in a base table would keep its last
    // value. An unknown id takes the archer's table through get_data.
    for (const auto& b : get_data(id).base) block[b.stat] = b.value;
    // Only the stats of GROWTH_PER_LEVEL are touched; crit_chance, move_speed and the rest are the
    // same at every level. Each stat may appear there once, or it would be scaled twice.
    for (const auto& g : GROWTH_PER_LEVEL) block[g.stat] *= growth_factor(g.stat, level);
    return block;
}

// Experience needed to leave the given level. Level 1 costs 25 × 1 × 0.83 = 20.75, rounded to 21;
// level 10 costs 25 × 35.48 × 2.0, about 1774. Past MAX_HERO_LEVEL the clamp makes the cost stay
// flat.
int64_t HeroClasses::exp_to_next(int level) {
    double l = clamp_level(level);
    return engine::round_to_int(25.0 * std::pow(l, 1.55) * (0.7 + 0.13 * l));
}

// An attack speed of 1.25 gives 0.6 / 1.25 = 0.48 seconds. The floor of 0.1 prevents a division by
// zero or a negative interval and caps the wait at 6 seconds.
double HeroClasses::attack_interval(double attack_speed) {
    return BASE_ATTACK_INTERVAL / (attack_speed > 0.1 ? attack_speed : 0.1);
}

// ULTIMATES rows carry no class id, so only their position ties them to a class. Adding or moving
// a class means doing the same in both arrays, or heroes would get another class's ultimate.
const SkillRecord& HeroClasses::ultimate_row(std::string_view id) {
    int i = class_index(id);
    return ULTIMATES[static_cast<size_t>(i >= 0 ? i : fallback_index())];
}

std::optional<SkillRecord> HeroClasses::ultimate_for(std::string_view id, int advancement, bool peerless) {
    // Checked before peerless is considered, so a hero without an advancement has no ultimate even
    // when that flag is set.
    if (advancement < 1) return std::nullopt;
    // A copy on purpose: the changes below must not reach the shared table, or the bonus would
    // pile up with every call.
    SkillRecord row = ultimate_row(id);
    // Advancement 1 gives 1.0 and advancement 4 gives 1.3. The peerless factor multiplies that
    // result, so 1.3 becomes 1.95.
    double mult = 1.0 + 0.1 * (advancement - 1);
    if (peerless) mult *= 1.5;
    // Scaling starts from effective_power(), not the raw field, and the call is made before the
    // new power is stored.
    row.power = row.effective_power() * mult;
    row.index = ULTIMATE_INDEX;
    return row;
}

}  // namespace lomavia
