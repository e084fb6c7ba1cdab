/*
 * Holds the equipment tables and builds random items from them, then turns finished items into
 * names, colours, icon keys and stat text. generate is the main path: it settles slot, kind and
 * rarity, has roll_stats combine the kind's main stats with random affixes, and derives name and
 * value from the same level and rarity. The draws made here come from the shared
 * engine::global_rng, so adding, removing or reordering one changes what a given generator state
 * produces. The display functions take the item as const and only read it.
 */
#include "game/data/item_db.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/core/math_util.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text_format.hpp"
#include "game/data/item_effect_db.hpp"
#include "game/data/stat_defs.hpp"

namespace lomavia {

namespace {

// Splits 0xRRGGBB into channels from 0 to 1 with full opacity. 0xFFAC13 gives 255/255 = 1.0 red,
// 172/255, about 0.675, green and 19/255, about 0.075, blue.
constexpr Rgba hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

using S = Stat;
using K = ItemKind;

}  // namespace

// The names carry no slot beside them, so position alone links them and their order must follow
// that of the slots.
const std::array<std::string_view, SLOT_COUNT> ItemDB::SLOT_NAMES = {
    "Mũ",      "Giáp vai",   "Giáp ngực",  "Găng tay", "Giày",    "Vũ khí",
    "Tay phụ", "Vương miện", "Dây chuyền", "Nhẫn",     "Vòng tay"};

// The row number is the rarity. mult scales main stats only, and affixes is how many extra stats
// are drawn. Weights are relative and need not add up to a round number: over the full range they
// total 1007.78, so rarity 0 comes up about 59.5% of the time and rarity 11 about 0.002%.
const std::array<RarityRecord, 12> ItemDB::RARITIES = {{
    {.name = "Phổ thông", .color = hex(0xBFC3CA), .mult = 1.0, .affixes = 0, .weight = 600},
    {.name = "Không phổ biến", .color = hex(0x19D66F), .mult = 1.15, .affixes = 1, .weight = 260},
    {.name = "Hiếm", .color = hex(0x2388FF), .mult = 1.35, .affixes = 2, .weight = 100},
    {.name = "Sử thi", .color = hex(0xA84DE5), .mult = 1.6, .affixes = 3, .weight = 32},
    {.name = "Huyền thoại", .color = hex(0xFFAC13), .mult = 1.9, .affixes = 4, .weight = 8},
    {.name = "Thần thoại", .color = hex(0xFF375F), .mult = 2.25, .affixes = 4, .weight = 4},
    {.name = "Thần thánh", .color = hex(0xFFE06A), .mult = 2.65, .affixes = 5, .weight = 2},
    {.name = "Siêu việt", .color = hex(0x28D9E8), .mult = 3.1, .affixes = 5, .weight = 1.0},
    {.name = "Nguyên sơ", .color = hex(0xE8EBF2), .mult = 3.6, .affixes = 6, .weight = 0.5},
    {.name = "Khởi nguyên", .color = hex(0xF44CBB), .mult = 4.2, .affixes = 6, .weight = 0.2},
    {.name = "Chí Tôn", .color = hex(0xFFC21A), .mult = 5.2, .affixes = 7, .weight = 0.06},
    {.name = "Vô Song", .color = hex(0xFF4D1F), .mult = 6.5, .affixes = 8, .weight = 0.02},
}};

// Searched by class id, and also drawn from directly by draw_kind when no id matches. Repeated
// kinds count in that draw: staff fills three of the nine rows and so comes up 3 times in 9, the
// other kinds 2 in 9 each.
const std::array<WeaponForClass, 9> ItemDB::WEAPON_BY_CLASS = {{
    {.class_id = "warrior", .kind = K::sword},
    {.class_id = "archer", .kind = K::bow},
    {.class_id = "mage", .kind = K::staff},
    {.class_id = "tank", .kind = K::mace},
    {.class_id = "demon_archer", .kind = K::bow},
    {.class_id = "blood_reaver", .kind = K::sword},
    {.class_id = "yin_yang", .kind = K::staff},
    {.class_id = "dragon_knight", .kind = K::mace},
    {.class_id = "fallen_god", .kind = K::staff},
}};

// Listed by class because the weapon does not decide it: blood_reaver also uses a sword but is not
// here.
const std::array<std::string_view, 3> ItemDB::SHIELD_CLASSES = {"warrior", "tank", "dragon_knight"};

// Main stats are always present on an item of the kind, each worth (base + per_level × level) ×
// the rarity's mult. A sword made for level 10 at rarity 2 has (14 + 45) × 1.35 = 79.65 atk before
// rounding. A per_level of 0 stops growth by level, yet the rarity still scales the value.
// tier_names run from tier 0 to tier 4.
const std::array<ItemKindRecord, KIND_COUNT> ItemDB::KINDS = {{
    {.kind = K::sword,
     .tier_names = {"Kiếm Gỗ", "Kiếm Sắt", "Kiếm Thép", "Kiếm Bạc", "Kiếm Rồng"},
     .main_stats = {{.stat = S::atk, .base = 14, .per_level = 4.5}},
     .icon = "sword"},
    {.kind = K::bow,
     .tier_names = {"Cung Gỗ", "Cung Sừng", "Cung Thép", "Cung Bạc", "Cung Rồng"},
     .main_stats = {{.stat = S::atk, .base = 12, .per_level = 4.2},
                    {.stat = S::accuracy, .base = 2, .per_level = 0}},
     .icon = "bow"},
    {.kind = K::staff,
     .tier_names = {"Gậy Gỗ", "Trượng Đồng", "Trượng Ngọc", "Trượng Bạc", "Trượng Rồng"},
     .main_stats = {{.stat = S::atk, .base = 16, .per_level = 5.0},
                    {.stat = S::max_mp, .base = 20, .per_level = 6.0}},
     .icon = "staff"},
    {.kind = K::mace,
     .tier_names = {"Chùy Gỗ", "Chùy Sắt", "Chùy Thép", "Chùy Bạc", "Chùy Rồng"},
     .main_stats = {{.stat = S::atk, .base = 12, .per_level = 4.0},
                    {.stat = S::stagger_res, .base = 2, .per_level = 0}},
     .icon = "mace"},
    {.kind = K::shield,
     .tier_names = {"Khiên Gỗ", "Khiên Sắt", "Khiên Thép", "Khiên Bạc", "Khiên Rồng"},
     .main_stats = {{.stat = S::def, .base = 4, .per_level = 1.5},
                    {.stat = S::block_chance, .base = 3, .per_level = 0},
                    {.stat = S::block_reduction, .base = 10, .per_level = 0}},
     .icon = "shield"},
    {.kind = K::head,
     .tier_names = {"Mũ Vải", "Mũ Da", "Mũ Sắt", "Mũ Bạc", "Mũ Rồng"},
     .main_stats = {{.stat = S::max_hp, .base = 30, .per_level = 12.0},
                    {.stat = S::def, .base = 2, .per_level = 0.8}},
     .icon = "helmet"},
    {.kind = K::shoulders,
     .tier_names = {"Đệm Vai Vải", "Giáp Vai Da", "Giáp Vai Sắt", "Giáp Vai Bạc", "Giáp Vai Rồng"},
     .main_stats = {{.stat = S::def, .base = 3, .per_level = 1.0},
                    {.stat = S::stagger_res, .base = 2, .per_level = 0}},
     .icon = "shoulders"},
    {.kind = K::chest,
     .tier_names = {"Áo Vải", "Áo Da", "Giáp Xích", "Giáp Bạc", "Giáp Rồng"},
     .main_stats = {{.stat = S::max_hp, .base = 60, .per_level = 25.0},
                    {.stat = S::def, .base = 4, .per_level = 1.6}},
     .icon = "armor"},
    {.kind = K::gloves,
     .tier_names = {"Găng Vải", "Găng Da", "Găng Sắt", "Găng Bạc", "Găng Rồng"},
     .main_stats = {{.stat = S::atk, .base = 4, .per_level = 1.5},
                    {.stat = S::attack_speed, .base = 0.03, .per_level = 0}},
     .icon = "gloves"},
    {.kind = K::boots,
     .tier_names = {"Giày Vải", "Giày Da", "Giày Sắt", "Giày Bạc", "Giày Rồng"},
     .main_stats = {{.stat = S::def, .base = 1, .per_level = 0.5},
                    {.stat = S::move_speed, .base = 0.2, .per_level = 0},
                    {.stat = S::dodge_chance, .base = 1, .per_level = 0}},
     .icon = "boots"},
    {.kind = K::tiara,
     .tier_names = {"Vòng Hoa", "Vương Miện Đồng", "Vương Miện Bạc", "Vương Miện Vàng", "Vương Miện Rồng"},
     .main_stats = {{.stat = S::max_mp, .base = 15, .per_level = 6.0},
                    {.stat = S::cooldown_reduction, .base = 2, .per_level = 0}},
     .icon = "tiara"},
    {.kind = K::necklace,
     .tier_names = {"Dây Chuyền Đồng", "Dây Chuyền Bạc", "Dây Chuyền Vàng", "Dây Chuyền Ngọc",
                    "Dây Chuyền Rồng"},
     .main_stats = {{.stat = S::max_mp, .base = 20, .per_level = 8.0},
                    {.stat = S::crit_damage, .base = 6, .per_level = 0}},
     .icon = "necklace"},
    {.kind = K::ring,
     .tier_names = {"Nhẫn Đồng", "Nhẫn Bạc", "Nhẫn Vàng", "Nhẫn Ngọc", "Nhẫn Rồng"},
     .main_stats = {{.stat = S::atk, .base = 3, .per_level = 1.2},
                    {.stat = S::crit_chance, .base = 2, .per_level = 0}},
     .icon = "ring"},
    {.kind = K::bracelet,
     .tier_names = {"Vòng Tay Đồng", "Vòng Tay Bạc", "Vòng Tay Vàng", "Vòng Tay Ngọc", "Vòng Tay Rồng"},
     .main_stats = {{.stat = S::armor_pen, .base = 2, .per_level = 0},
                    {.stat = S::accuracy, .base = 3, .per_level = 0}},
     .icon = "bracelet"},
}};

// Down the left column of the pool, then down the right one.
const std::array<StatGrowthRow, 34> ItemDB::AFFIXES = {{
    {.stat = S::max_hp, .base = 20, .per_level = 10},
    {.stat = S::max_mp, .base = 15, .per_level = 6},
    {.stat = S::max_stamina, .base = 8, .per_level = 1},
    {.stat = S::hp_regen, .base = 1, .per_level = 0.2},
    {.stat = S::mp_regen, .base = 1, .per_level = 0.2},
    {.stat = S::stamina_regen, .base = 1, .per_level = 0.1},
    {.stat = S::atk, .base = 3, .per_level = 1.2},
    {.stat = S::crit_chance, .base = 1.5, .per_level = 0.05},
    {.stat = S::crit_damage, .base = 5, .per_level = 0.4},
    {.stat = S::attack_speed, .base = 0.03, .per_level = 0},
    {.stat = S::cast_speed, .base = 0.04, .per_level = 0},
    {.stat = S::accuracy, .base = 3, .per_level = 0.1},
    {.stat = S::armor_pen, .base = 2, .per_level = 0.1},
    {.stat = S::magic_pen, .base = 2, .per_level = 0.1},
    {.stat = S::element_pen, .base = 2, .per_level = 0.1},
    {.stat = S::def, .base = 2, .per_level = 0.7},
    {.stat = S::damage_reduction_pct, .base = 1, .per_level = 0.03},
    {.stat = S::magic_res, .base = 2, .per_level = 0.1},
    {.stat = S::stagger_res, .base = 3, .per_level = 0.1},
    {.stat = S::knockback_res, .base = 3, .per_level = 0.1},
    {.stat = S::block_chance, .base = 1.5, .per_level = 0},
    {.stat = S::dodge_chance, .base = 1, .per_level = 0.05},
    {.stat = S::poison_res, .base = 4, .per_level = 0.2},
    {.stat = S::fire_res, .base = 4, .per_level = 0.2},
    {.stat = S::ice_res, .base = 4, .per_level = 0.2},
    {.stat = S::lightning_res, .base = 4, .per_level = 0.2},
    {.stat = S::wind_res, .base = 4, .per_level = 0.2},
    {.stat = S::light_res, .base = 4, .per_level = 0.2},
    {.stat = S::dark_res, .base = 4, .per_level = 0.2},
    {.stat = S::move_speed, .base = 0.15, .per_level = 0},
    {.stat = S::cooldown_reduction, .base = 1.5, .per_level = 0.05},
    {.stat = S::life_steal, .base = 1, .per_level = 0.03},
    {.stat = S::healing_power, .base = 3, .per_level = 0.2},
    {.stat = S::shield_power, .base = 3, .per_level = 0.2},
}};

// An out-of-range rarity, for instance from an old item, reads as the nearest end of the table
// instead of indexing outside it: -1 gives row 0.
const RarityRecord& ItemDB::rarity_record(int rarity) {
    return RARITIES[static_cast<size_t>(std::clamp(rarity, 0, MAX_RARITY))];
}

// Gives the display name of the base class that uses the weapon; hidden classes sharing it are not
// named. The names are written out here, so renaming a class in HeroClasses::DATA does not change
// them.
std::string_view ItemDB::class_for_weapon(ItemKind kind) {
    switch (kind) {
        case K::sword:
            return "Chiến Binh";
        case K::bow:
            return "Xạ Thủ";
        case K::staff:
            return "Pháp Sư";
        case K::mace:
            return "Hộ Vệ";
        default:
            // Shields, armour and jewellery belong to no single class, so callers must expect an
            // empty view.
            return {};
    }
}

bool ItemDB::may_hold_shield(std::string_view class_id) {
    return std::find(SHIELD_CLASSES.begin(), SHIELD_CLASSES.end(), class_id) != SHIELD_CLASSES.end();
}

// An unmatched class id falls back to the sword. draw_kind treats the same case differently and
// picks a random row.
ItemKind ItemDB::weapon_kind(std::string_view class_id) {
    for (const WeaponForClass& w : WEAPON_BY_CLASS)
        if (w.class_id == class_id) return w.kind;
    return K::sword;
}

// --- Generation --------------------------------------------------------------

namespace {

// Weapons are favoured: a fifth of the draws choose one outright, and the rest spread over all 11
// slots, weapon among them. That makes a weapon 0.2 + 0.8/11, about 27%, and each other slot about
// 7%.
ItemSlot draw_slot(engine::Rng& rng) {
    if (rng.randf() < 0.2) return ItemSlot::weapon;
    // The remainder picks the slot. The range is so large next to 11 that the slight unevenness of
    // the remainder does not matter.
    const int64_t n = rng.randi_range(0, INT32_MAX);
    return ItemDB::SLOTS[static_cast<size_t>(n % static_cast<int64_t>(SLOT_COUNT))];
}

// Only the weapon slot depends on the class. The off hand is a shield whatever the class id, and
// the other slots have one default kind each.
ItemKind draw_kind(engine::Rng& rng, ItemSlot slot, std::string_view class_id) {
    if (slot == ItemSlot::off_hand) return K::shield;
    if (slot != ItemSlot::weapon) return default_kind(slot);
    for (const WeaponForClass& w : ItemDB::WEAPON_BY_CLASS)
        if (w.class_id == class_id) return w.kind;
    // Reached when no row has the class id. Both ends of the range can be drawn, hence the size
    // minus one.
    const auto pick = rng.randi_range(0, static_cast<int64_t>(ItemDB::WEAPON_BY_CLASS.size()) - 1);
    return ItemDB::WEAPON_BY_CLASS[static_cast<size_t>(pick)].kind;
}

// Multiplies by the level itself, not by the levels gained, so a level 1 sword already has 14 +
// 4.5 = 18.5 atk.
double grown(const StatGrowthRow& row, int level) {
    return row.base + row.per_level * level;
}

void round_all(StatList& stats) {
    for (StatValue& v : stats) v.value = StatDefs::round_value(stat_key(v.stat), v.value);
}

}  // namespace

// Builds the stat list in three steps: main stats scaled by rarity, random affixes on top, then
// rounding. Rarity thus counts twice, through mult on the main stats and through the number of
// affixes.
StatList ItemDB::roll_stats(ItemKind kind, int rarity, int level) {
    engine::Rng& rng = engine::global_rng();
    const RarityRecord& r = rarity_record(rarity);
    StatList stats;
    for (const StatGrowthRow& row : kind_record(kind).main_stats)
        stats.set(row.stat, grown(row, level) * r.mult);
    // Shuffling the row numbers and taking the first few picks affixes without repeats, which
    // separate random draws would not ensure.
    std::vector<size_t> order(AFFIXES.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    rng.shuffle(order);
    // The max with 0 has to come before the cast, as a negative count would become a huge size_t.
    // The min keeps the loop inside the pool.
    const size_t n = std::min(order.size(), static_cast<size_t>(std::max(0, r.affixes)));
    for (size_t i = 0; i < n; ++i) {
        const StatGrowthRow& row = AFFIXES[order[i]];
        // Uses add, not set, because an affix can be a stat the item already has, such as atk on a
        // sword, and its main value must survive. The roll varies by a fifth either way and
        // ignores mult: an atk affix at level 10 is 3 + 12 = 15, so it lands between 12 and 18.
        stats.add(row.stat, grown(row, level) * rng.randf_range(0.8, 1.2));
    }
    // Rounding comes last, so a main stat and its affix are summed at full precision and rounded
    // once.
    round_all(stats);
    return stats;
}

// A new tier every four levels: 1 to 4 give tier 0, 5 to 8 tier 1, and 17 upwards tier 4, the last
// with a name. The clamp also keeps levels below 1 at tier 0.
int ItemDB::tier_for_level(int level) {
    return std::clamp((level - 1) / 4, 0, 4);
}

// Price grows linearly with level and with the square of rarity. Level 10 at rarity 0 is worth 58;
// at rarity 2 it is 58 × 3.4 = 197.2, stored as 197.
int64_t ItemDB::value_for(int level_made_for, int rarity) {
    const double r = static_cast<double>(rarity);
    return engine::round_to_int((8.0 + 5.0 * level_made_for) * (1.0 + 0.6 * r * r));
}

std::string ItemDB::item_name(ItemKind kind, int tier, int rarity) {
    std::string name(kind_record(kind).tier_names[static_cast<size_t>(std::clamp(tier, 0, 4))]);
    // From SET_MIN_RARITY up, the set's name follows the base name, so it becomes part of the
    // stored item name.
    if (rarity >= SET_MIN_RARITY) name += " · " + std::string(set_display_name(rarity));
    return name;
}

// Any choice left open is drawn: no slot means a random one, a negative rarity means a weighted
// roll, and a class id matters only for weapons. A rarity above the maximum is lowered to it.
ItemRecord ItemDB::generate(int level, std::optional<ItemSlot> slot, std::string_view class_id, int rarity) {
    engine::Rng& rng = engine::global_rng();
    // All the formulas below use this clamped level, so stats, name tier and price agree with one
    // another.
    const int L = std::clamp(level, 1, ItemRecord::MAX_LEVEL);
    const ItemSlot s = slot ? *slot : draw_slot(rng);
    const ItemKind kind = draw_kind(rng, s, class_id);
    const int r = rarity < 0 ? roll_rarity() : std::min(rarity, MAX_RARITY);
    ItemRecord item;
    item.stats = roll_stats(kind, r, L);
    item.slot = s;
    item.kind = kind;
    item.name = item_name(kind, tier_for_level(L), r);
    item.rarity = r;
    // The item's own level is one below the level it was made for, but at least 1. A call with
    // level 10 gives stats and value for 10 on an item of level 9, so value_for must be given L,
    // not item.level.
    item.level = std::max(L - 1, 1);
    item.two_handed = is_two_handed(kind);
    item.value = value_for(L, r);
    // Runs after the other fields are set, so it receives the completed record. Keep it behind any
    // new assignment.
    ItemEffectDB::ensure_specials(item);
    return item;
}

// Draws a rarity between the two bounds, both included, in proportion to the weights. The upper
// bound is clamped against the lower one, so a maximum below the minimum simply yields the
// minimum.
int ItemDB::roll_rarity(int minimum, int maximum) {
    const int lo = std::clamp(minimum, 0, MAX_RARITY);
    const int hi = std::clamp(maximum, lo, MAX_RARITY);
    double total = 0.0;
    // Summing only the allowed rows rescales the odds to that range. For 3 to 5 the total is 32 +
    // 8 + 4 = 44, so rarity 3 has a chance of 32/44, about 73%.
    for (int i = lo; i <= hi; ++i) total += RARITIES[static_cast<size_t>(i)].weight;
    double pick = engine::global_rng().randf() * total;
    for (int i = lo; i <= hi; ++i) {
        // Walks through the weights until the pick is used up. With a total of 44 and a draw of
        // 0.8 the pick is 35.2; taking off 32 leaves 3.2, taking off 8 gives -4.8, so the result
        // is rarity 4.
        pick -= RARITIES[static_cast<size_t>(i)].weight;
        if (pick < 0.0) return i;
    }
    // Reached only if the pick never drops below zero, as rounding at the very top of the range
    // could cause. The lowest allowed rarity is returned, so such a case never hands out the
    // rarest one.
    return lo;
}

// --- Naming and description -------------------------------------------------

Rgba ItemDB::rarity_color(const ItemRecord& item) {
    return rarity_record(item.rarity).color;
}

std::string_view ItemDB::rarity_name(const ItemRecord& item) {
    return rarity_record(item.rarity).name;
}

std::string_view ItemDB::icon_name(const ItemRecord& item) {
    return kind_record(item.kind).icon;
}

// Built from the icon field, not the kind's name, and the two can differ: head items use
// "icon_helmet".
std::string ItemDB::icon_key(const ItemRecord& item) {
    return "icon_" + std::string(icon_name(item));
}

// Puts the enhancement before the stored name and the temper level after it, as in "+7 Kiếm Sắt
// [Luyện 2]". Levels of 0 are left out, and an item without a name shows "?".
std::string ItemDB::display_name(const ItemRecord& item) {
    std::string out;
    const int n = enhance_level(item);
    const int t = temper_level(item);
    if (n > 0) out += engine::format("+%d ", {n});
    out += item.name.empty() ? std::string("?") : item.name;
    if (t > 0) out += engine::format(" [Luyện %d]", {t});
    return out;
}

// Lists the effective stats, one per line. It walks the stats in their fixed order instead of the
// list's own, so two items can be compared line by line however their affixes were rolled.
std::string ItemDB::describe_stats(const ItemRecord& item) {
    const StatList eff = effective_stats(item);
    std::string out;
    for (size_t i = 0; i < STAT_COUNT; ++i) {
        const Stat s = stat_at(i);
        if (!eff.has(s)) continue;
        // The line break goes before each entry except the first, so the text has no trailing
        // break and an item without stats gives an empty string.
        if (!out.empty()) out += "\n";
        const std::string_view key = stat_key(s);
        out += StatDefs::format_value(key, eff.get(s), true) + " " + std::string(StatDefs::display_name(key));
    }
    return out;
}

}  // namespace lomavia
