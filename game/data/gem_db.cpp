/*
 * Treats a gem as a text id made of a type and a tier, such as ruby_3, and derives its name,
 * colour, stats and fusion result from that text. Most functions run the id through parse and look
 * the type up in TYPES, while make_id is the way back to text. parse keeps the tier as written, so
 * each user must clamp it or check its range before indexing a table.
 */
#include "game/data/gem_db.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/rng.hpp"
#include "engine/core/text_format.hpp"
#include "game/data/item_record.hpp"
#include "game/data/table_rows.hpp"

namespace lomavia {

const std::array<std::string_view, 5> GemDB::TIERS = {"Mảnh", "Thường", "Tinh Luyện", "Hoàn Mỹ",
                                                      "Thần Thánh"};

// The values run from tier 1 upwards. Only the first stat_count entries of stats are used, and
// each receives the full value: a diamond of tier 2 gives 6 to all four resistances.
const std::array<GemType, 6> GemDB::TYPES = {{
    {.id = "ruby",
     .name = "Hồng Ngọc",
     .color = {1.0f, 0.3f, 0.35f},
     .stats = {Stat::atk},
     .values = {15, 40, 90, 180, 350}},
    {.id = "sapphire",
     .name = "Lam Ngọc",
     .color = {0.35f, 0.55f, 1.0f},
     .stats = {Stat::max_hp},
     .values = {120, 320, 720, 1500, 3000}},
    {.id = "emerald",
     .name = "Lục Ngọc",
     .color = {0.35f, 0.9f, 0.45f},
     .stats = {Stat::def},
     .values = {8, 20, 45, 95, 190}},
    {.id = "topaz",
     .name = "Hoàng Ngọc",
     .color = {1.0f, 0.85f, 0.3f},
     .stats = {Stat::crit_chance},
     .values = {1, 2, 3.5, 5, 7}},
    {.id = "amethyst",
     .name = "Tử Ngọc",
     .color = {0.75f, 0.45f, 1.0f},
     .stats = {Stat::crit_damage},
     .values = {5, 10, 18, 28, 40}},
    {.id = "diamond",
     .name = "Kim Cương",
     .color = {0.9f, 0.95f, 1.0f},
     .stats = {Stat::fire_res, Stat::ice_res, Stat::poison_res, Stat::dark_res},
     .stat_count = 4,
     .values = {3, 6, 10, 15, 22}},
}};

namespace {

// Tiers count from 1, so table lookups subtract 1 after clamping.
int clamp_tier(int tier) {
    return std::clamp(tier, 1, GemDB::MAX_TIER);
}

}  // namespace

const GemType* GemDB::type(std::string_view id) {
    return find_row(TYPES, id);
}

std::string GemDB::make_id(std::string_view type_id, int tier) {
    return engine::format("%s_%d", {type_id, clamp_tier(tier)});
}

// Splits at the last underscore, and an id without one is tier 1. "ruby_3" gives ruby and 3, while
// "ruby_" and "ruby_3x" give nothing. Neither the type nor the range of the tier is checked here.
std::optional<GemParts> GemDB::parse(std::string_view id) {
    const size_t cut = id.rfind('_');
    if (cut == std::string_view::npos) return GemParts{std::string(id), 1};
    std::string_view digits = id.substr(cut + 1);
    int tier = 0;
    auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), tier);
    // from_chars stops quietly at the first character that is not a digit, so the end pointer must
    // be compared to reject trailing text.
    if (digits.empty() || err != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return GemParts{std::string(id.substr(0, cut)), tier};
}

// Gives one spelling per gem: "ruby" and "ruby_0" both become "ruby_1", and a tier above the top
// becomes the top tier. An unknown type gives nothing.
std::optional<std::string> GemDB::normalize(std::string_view id) {
    auto parts = parse(id);
    if (!parts || !type(parts->type)) return std::nullopt;
    return make_id(parts->type, parts->tier);
}

std::string GemDB::tier_name(int tier) {
    return std::string(TIERS[static_cast<size_t>(clamp_tier(tier) - 1)]);
}

std::string GemDB::display_name(std::string_view id) {
    auto parts = parse(id);
    const GemType* t = parts ? type(parts->type) : nullptr;
    // An unreadable or unknown id is shown as it stands.
    if (!t) return std::string(id);
    return engine::format("%s %s", {t->name, tier_name(parts->tier)});
}

Rgba GemDB::color(std::string_view id) {
    auto parts = parse(id);
    const GemType* t = parts ? type(parts->type) : nullptr;
    return t ? t->color : Rgba{};
}

StatList GemDB::stats(std::string_view id) {
    StatList out;
    auto parts = parse(id);
    const GemType* t = parts ? type(parts->type) : nullptr;
    if (!t) return out;
    const double v = t->values[static_cast<size_t>(clamp_tier(parts->tier) - 1)];
    for (int i = 0; i < t->stat_count; ++i) out.set(t->stats[static_cast<size_t>(i)], v);
    return out;
}

int GemDB::socket_count(const ItemRecord* item) {
    if (!item) return 0;
    // Rarity is clamped to the table's range before it is used as an index.
    return SOCKETS[static_cast<size_t>(std::clamp(item->rarity, 0, ItemRecord::MAX_RARITY))];
}

// The price grows with the square of the tier: 200 at tier 1, 1800 at tier 3. The top tier has no
// price because nothing lies above it.
std::optional<int64_t> GemDB::fuse_gold(int tier) {
    if (tier < 1 || tier >= MAX_TIER) return std::nullopt;
    return int64_t{200} * tier * tier;
}

std::optional<std::string> GemDB::fused_id(std::string_view id) {
    auto parts = parse(id);
    // The range is tested on the raw tier because make_id clamps: without the test, a top-tier gem
    // would fuse into itself.
    if (!parts || !type(parts->type) || parts->tier < 1 || parts->tier >= MAX_TIER) return std::nullopt;
    return make_id(parts->type, parts->tier + 1);
}

std::string GemDB::roll(int level, bool boss) {
    engine::Rng& rng = engine::global_rng();
    int bonus = 0;
    // The boss draw happens only for bosses, so they use one more random number than other
    // enemies.
    if (boss && rng.randf() < 0.5) ++bonus;
    if (rng.randf() < 0.15) ++bonus;
    // Integer division adds a tier every 18 levels. A level 40 boss that wins both bonus draws
    // gets 1 + 2 + 2 = 5.
    const int tier = clamp_tier(1 + level / 18 + bonus);
    const auto pick = rng.randi_range(0, static_cast<int64_t>(TYPES.size()) - 1);
    return make_id(TYPES[static_cast<size_t>(pick)].id, tier);
}

std::string GemDB::roll_type_at_tier(int tier) {
    const auto pick = engine::global_rng().randi_range(0, static_cast<int64_t>(TYPES.size()) - 1);
    // The type is drawn evenly, and make_id clamps a tier outside the range.
    return make_id(TYPES[static_cast<size_t>(pick)].id, tier);
}

}  // namespace lomavia
