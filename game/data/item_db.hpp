#pragma once
// The equipment catalogue: slots, the twelve rarities, the item kinds with
// their tier names, main stats and icons, the affix pool; item generation,
// naming and description; the rarity sets; and the forge formulas.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/bonus_dict.hpp"
#include "game/data/cost_dict.hpp"
#include "game/data/item_record.hpp"
#include "game/data/rgba.hpp"
#include "game/data/stat_list.hpp"

namespace lomavia {

struct RarityRecord {
    std::string_view name;
    Rgba color;
    double mult = 1.0;
    int affixes = 0;
    double weight = 0.0;
};

// A stat that grows with the level the item is made for: base + per_level × L.
struct StatGrowthRow {
    Stat stat;
    double base = 0.0;
    double per_level = 0.0;
};

struct ItemKindRecord {
    ItemKind kind;
    std::array<std::string_view, 5> tier_names;
    std::vector<StatGrowthRow> main_stats;  // in the order generate writes them
    std::string_view icon;
};

struct WeaponForClass {
    std::string_view class_id;
    ItemKind kind;
};

// One line of a set's tooltip: the threshold, what it adds over the previous
// one, and whether the worn pieces reach it.
struct SetTooltipLine {
    int pieces = 0;
    std::string text;
    bool reached = false;
};

struct ItemDB {
    ItemDB() = delete;

    // --- Catalogue ---------------------------------------------------------
    static constexpr std::array<ItemSlot, SLOT_COUNT> SLOTS = {
        ItemSlot::head,     ItemSlot::shoulders, ItemSlot::chest,    ItemSlot::gloves,
        ItemSlot::boots,    ItemSlot::weapon,    ItemSlot::off_hand, ItemSlot::tiara,
        ItemSlot::necklace, ItemSlot::ring,      ItemSlot::bracelet};
    static const std::array<std::string_view, SLOT_COUNT> SLOT_NAMES;  // by slot index
    static const std::array<RarityRecord, 12> RARITIES;
    static constexpr int MAX_RARITY = 11;
    static constexpr int NORMAL_MAX_RARITY = 4;
    static constexpr int CHI_TON = 10;
    static constexpr int SET_MIN_RARITY = 3;
    static const std::array<WeaponForClass, 9> WEAPON_BY_CLASS;
    static const std::array<std::string_view, 3> SHIELD_CLASSES;
    static const std::array<ItemKindRecord, KIND_COUNT> KINDS;  // by kind index
    static const std::array<StatGrowthRow, 34> AFFIXES;

    static const RarityRecord& rarity_record(int rarity);  // clamped to 0..11
    static const ItemKindRecord& kind_record(ItemKind kind) { return KINDS[static_cast<size_t>(kind)]; }
    static std::string_view slot_name(ItemSlot slot) { return SLOT_NAMES[static_cast<size_t>(slot)]; }
    // The class name shown for a weapon kind ("Dành cho:"); empty for other kinds.
    static std::string_view class_for_weapon(ItemKind kind);
    static bool is_two_handed(ItemKind kind) { return kind == ItemKind::bow || kind == ItemKind::staff; }
    static bool may_hold_shield(std::string_view class_id);
    // The class's weapon kind; a sword for an id outside the table.
    static ItemKind weapon_kind(std::string_view class_id);

    // --- Generation --------------------------------------------------------
    // A new item for `level` (raised to 1), in `slot` (nothing: random), for a
    // class (empty or unknown: a random weapon kind), of `rarity` (negative:
    // rolled 0 to 4). Draws from the global generator in a fixed order.
    static ItemRecord generate(int level, std::optional<ItemSlot> slot = std::nullopt,
                               std::string_view class_id = {}, int rarity = -1);
    static int roll_rarity(int minimum = 0, int maximum = NORMAL_MAX_RARITY);
    static int tier_for_level(int level);
    static int64_t value_for(int level_made_for, int rarity);
    // The tier name of the kind, with the set name from rarity 3 on.
    static std::string item_name(ItemKind kind, int tier, int rarity);

    // --- Naming and description --------------------------------------------
    static Rgba rarity_color(const ItemRecord& item);
    static std::string_view rarity_name(const ItemRecord& item);
    static std::string_view icon_name(const ItemRecord& item);
    // The texture-cache key of the item's icon ("icon_sword").
    static std::string icon_key(const ItemRecord& item);
    static std::string display_name(const ItemRecord& item);
    static std::string describe_stats(const ItemRecord& item);

    // --- Sets --------------------------------------------------------------
    static constexpr std::array<int, 5> SET_THRESHOLDS = {2, 4, 6, 8, 10};
    static constexpr int AURA_PIECES = 4;
    static const std::array<std::string_view, 9> SET_NAMES;  // rarities 3 to 11
    static std::string_view set_display_name(int rarity);
    static BonusDict set_bonus(int rarity, int pieces);
    static std::string describe_bonus(const BonusDict& bonus);
    static std::string describe_bonus(const StatList& stats);
    // The tooltip of an item's set: the header, then one line per threshold.
    static std::string set_tooltip_header(int rarity, int pieces_worn);
    static std::vector<SetTooltipLine> set_tooltip_lines(int rarity, int pieces_worn);

    // --- Forge -------------------------------------------------------------
    static constexpr int ENHANCE_MAX = 15;
    static constexpr int ENHANCE_SAFE_LEVEL = 10;
    static constexpr double ENHANCE_STAT_PER_LEVEL = 0.07;
    static constexpr int TEMPER_MAX = 10;
    static constexpr double TEMPER_STAT_PER_LEVEL = 0.04;
    static constexpr int64_t CHARM_PRICE = 20000;
    static constexpr std::array<double, 15> ENHANCE_RATES = {100, 95, 90, 85, 80, 70, 60, 50,
                                                             42,  35, 30, 25, 20, 15, 10};
    static constexpr std::array<double, 11> RARITY_UP_RATES = {100, 90, 80, 70, 60, 50, 40, 30, 20, 12, 6};
    static double score_weight(Stat s);

    static int enhance_level(const ItemRecord& item);
    static int temper_level(const ItemRecord& item);
    static CostDict enhance_cost(const ItemRecord& item);
    static int charms_for_enhance(const ItemRecord& item);
    // The enhancement after one attempt from n: n + 1 on success (sure with
    // charms, else a draw against the rate); a failure from the safe level
    // on drops one level. n at the top is returned unchanged.
    static int enhance_attempt(int n, bool sure);
    static StatList effective_stats(const ItemRecord& item);
    static CostDict refine_cost(const ItemRecord& item);
    static ItemRecord reroll_affixes(const ItemRecord& item);
    static CostDict rarity_up_cost(const ItemRecord& item);
    static int charms_for_rarity(const ItemRecord& item);
    // Whether one rarity upgrade from r succeeds (never at the top).
    static bool rarity_up_attempt(int r, bool sure);
    static ItemRecord rarity_up(const ItemRecord& item);
    static int64_t temper_exp_to_next(int t);
    static int64_t temper_feed_exp(const ItemRecord& fed);
    static int64_t temper_feed_gold(const ItemRecord& fed);
    // Adds tempering experience in place; returns the levels gained.
    static int add_temper_exp(ItemRecord& item, int64_t amount);
    static CostDict smelt_yield(const ItemRecord& item);
    static double item_score(const ItemRecord& item);
    // −1 for an empty slot, so any usable item beats it.
    static double item_score(const ItemRecord* item);

  private:
    static StatList roll_stats(ItemKind kind, int rarity, int level);
};

}  // namespace lomavia
