// The rarity sets of ItemDB and the one text form of a stat bonus.
#include <algorithm>

#include "engine/core/math_util.hpp"
#include "engine/core/text_format.hpp"
#include "game/data/item_db.hpp"
#include "game/data/stat_defs.hpp"

namespace lomavia {

// Names the rarity sets, computes their bonuses and writes the tooltip text for them. set_bonus is
// the single source of the numbers: the tooltip lines call it at successive thresholds and print
// the differences. Both describe_bonus overloads share one entry formatter, so a set bonus and an
// item's stats read alike. The names are stored in rarity order, starting at SET_MIN_RARITY.
const std::array<std::string_view, 9> ItemDB::SET_NAMES = {
    "U Minh",  "Hỏa Phượng",  "Huyết Long",       "Thiên Thần",        "Tinh Hà",
    "Hỗn Độn", "Khởi Nguyên", "Bá Thiên Chí Tôn", "Vô Song Chiến Thần"};

std::string_view ItemDB::set_display_name(int rarity) {
    if (rarity < SET_MIN_RARITY || rarity > MAX_RARITY) return {};
    return SET_NAMES[static_cast<size_t>(rarity - SET_MIN_RARITY)];
}

// Returns the total for the pieces worn, not one step: the tests are cumulative, so 10 pieces
// collect the additions of all five blocks. The counts tested must match SET_THRESHOLDS, because
// the tooltip samples only those.
BonusDict ItemDB::set_bonus(int rarity, int pieces) {
    BonusDict bonus;
    if (rarity < SET_MIN_RARITY || rarity > MAX_RARITY) return bonus;
    // Rarity 3 gives k = 1 and rarity 11 gives k = 9.
    const double k = rarity - 2;
    if (pieces >= 2) {
        bonus.add("max_hp_pct", 4 * k);
        bonus.add("def_pct", 4 * k);
    }
    if (pieces >= 4) {
        bonus.add("atk_pct", 5 * k);
        bonus.add("crit_chance", 1.5 * k);
    }
    if (pieces >= 6) {
        bonus.add("crit_damage", 8 * k);
        bonus.add("cooldown_reduction", 2 * k);
        bonus.add("life_steal", k);
    }
    if (pieces >= 8) {
        bonus.add("atk_pct", 5 * k);
        bonus.add("max_hp_pct", 5 * k);
        bonus.add("def_pct", 5 * k);
        bonus.add("damage_reduction_pct", 2 * k);
    }
    if (pieces >= 10) {
        bonus.add("atk_pct", 5 * k);
        bonus.add("max_hp_pct", 5 * k);
        bonus.add("def_pct", 5 * k);
        bonus.add("crit_damage", 10 * k);
    }
    return bonus;
}

namespace {

std::string describe_entry(std::string_view key, double value) {
    if (BonusDict::is_multiplier(key)) {
        const int64_t pct = engine::round_to_int(value);
        // A negative number already prints its own minus, so only the other form writes a plus.
        return engine::format(pct >= 0 ? "+%d%% %s" : "%d%% %s",
                              {pct, StatDefs::display_name(BonusDict::stem(key))});
    }
    return StatDefs::format_value(key, value, true) + " " + std::string(StatDefs::display_name(key));
}

}  // namespace

std::string ItemDB::describe_bonus(const BonusDict& bonus) {
    std::string out;
    for (const auto& [key, value] : bonus) {
        if (!out.empty()) out += ", ";
        out += describe_entry(key, value);
    }
    return out;
}

std::string ItemDB::describe_bonus(const StatList& stats) {
    std::string out;
    for (const StatValue& v : stats) {
        if (!out.empty()) out += ", ";
        out += describe_entry(stat_key(v.stat), v.value);
    }
    return out;
}

std::string ItemDB::set_tooltip_header(int rarity, int pieces_worn) {
    return engine::format("Bộ %s  (đang mặc %d món)", {set_display_name(rarity), pieces_worn});
}

// Each line shows the growth over the threshold before. At rarity 5, atk_pct goes from 15 at 6
// pieces to 30 at 8, so the 8-piece line says +15%. A rarity without a set gives an empty list.
std::vector<SetTooltipLine> ItemDB::set_tooltip_lines(int rarity, int pieces_worn) {
    std::vector<SetTooltipLine> lines;
    if (rarity < SET_MIN_RARITY || rarity > MAX_RARITY) return lines;
    BonusDict previous;
    for (int pieces : SET_THRESHOLDS) {
        const BonusDict now = set_bonus(rarity, pieces);
        BonusDict growth;
        for (const auto& [key, value] : now) {
            const double grew = value - previous.get(key);
            // Keys that did not change at this threshold are left out of its line.
            if (grew != 0.0) growth.add(key, grew);
        }
        std::string text = engine::format("(%d) ", {pieces}) + describe_bonus(growth);
        if (pieces == AURA_PIECES) text += engine::format("  + AURA %s", {rarity_record(rarity).name});
        lines.push_back({.pieces = pieces, .text = std::move(text), .reached = pieces_worn >= pieces});
        previous = now;
    }
    return lines;
}

}  // namespace lomavia
