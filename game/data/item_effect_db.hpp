#pragma once
// Special lines of rarity-3-and-up items and the signature effect of each
// rarity: their strengths, the amplification by pieces worn of one rarity,
// the upkeep of an item's lines and the tooltip lines that explain them.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/item_record.hpp"
#include "game/data/rgba.hpp"

namespace lomavia {

struct SpecialRecord {
    std::string_view id;
    std::string_view name;
    double v = 0.0;    // strength at rarity 3 and quality 1
    double cap = 0.0;  // the most all worn items together give
    Rgba color;
    std::string_view fmt;
};

struct SignatureRecord {
    int rarity = 3;
    std::string_view name;
    double cd = 0.0;
    double power = 0.0;
    std::string_view text;
};

// The summed strength of one special over the worn items, capped.
struct SpecialTotal {
    std::string_view id;
    double value = 0.0;
};

// A signature awake on the hero: its rarity and the worn pieces of it.
struct ActiveSignature {
    int rarity = 3;
    int pieces = 0;
};

struct TooltipLine {
    std::string text;
    Rgba color;
};

struct ItemEffectDB {
    ItemEffectDB() = delete;

    static constexpr int MIN_RARITY = 3;
    static constexpr int FULL_SET = 10;
    static constexpr double FULL_SET_STAT_MULT = 1.3;
    static constexpr std::array<int, 12> SPECIAL_COUNT = {0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 5};
    static constexpr std::array<std::pair<int, double>, 5> AMP_STEPS = {
        {{2, 1.1}, {4, 1.25}, {6, 1.45}, {8, 1.7}, {10, 2.2}}};
    static const std::array<SpecialRecord, 11> SPECIALS;
    static const std::array<SignatureRecord, 9> SIGNATURES;  // rarities 3 to 11

    static const SpecialRecord* special(std::string_view id);
    static const SignatureRecord* signature(int rarity);
    // The signature's colour: that of its rarity.
    static Rgba signature_color(int rarity);

    static double rarity_scale(int rarity);
    static int special_count(int rarity);
    static double special_value(std::string_view id, int rarity, double quality = 1.0);
    static double amplify(int pieces);
    static double signature_power(int rarity, int pieces);
    static double signature_cooldown(int rarity, int pieces);
    // Brings the item's lines into line with its rarity, in place: keeps the
    // known ones (up to the count), adds new distinct lines when short.
    static void ensure_specials(ItemRecord& item);
    static std::string describe_special(const SpecialLine& line, int rarity, double amplification = 1.0);
    static std::vector<TooltipLine> tooltip_lines(const ItemRecord& item, int pieces);

    // Over the worn, usable items: the pieces of each rarity, every special's
    // sum of value x amplification (counting the pieces of each line's item
    // rarity) capped at its cap, in table order and only those present, and
    // the awake signatures from rarity 3 up.
    static std::array<int, 12> pieces_by_rarity(std::span<const ItemRecord> worn);
    static std::vector<SpecialTotal> special_totals(std::span<const ItemRecord> worn);
    static std::vector<ActiveSignature> active_signatures(std::span<const ItemRecord> worn);
};

}  // namespace lomavia
