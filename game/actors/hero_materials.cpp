/*
 * Converts the material counts to and from JSON, mending them on the way in: each number is forced
 * into 0..COUNT_LIMIT, and gem ids are brought to one spelling before they are stored.
 */
#include "game/actors/hero_materials.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/json.hpp"
#include "game/data/gem_db.hpp"

namespace lomavia {

namespace {

using engine::Json;
using nlohmann::json;

// Low enough that adding two counts at the limit cannot overflow 64 bits.
constexpr int64_t COUNT_LIMIT = 1'000'000'000'000'000;

int64_t count_at(const json& obj, std::string_view key) {
    return std::clamp<int64_t>(Json::get_int(obj, key, 0), 0, COUNT_LIMIT);
}

HeroMaterials::Counts read_counts(const json& obj, std::string_view key) {
    HeroMaterials::Counts out;
    const json* map = Json::member(obj, key);
    if (!map || !map->is_object()) return out;
    // Entries that are not numbers are dropped, while negative ones are kept as 0.
    for (const auto& [id, value] : map->items())
        if (value.is_number()) out[id] = count_at(*map, id);
    return out;
}

}  // namespace

// An id without an entry counts as 0, and the lookup does not create one.
int64_t HeroMaterials::count_in(const Counts& counts, std::string_view id) {
    auto it = counts.find(id);
    return it == counts.end() ? 0 : it->second;
}

json HeroMaterials::to_save() const {
    json out = {{"enhance_stone", enhance_stone},
                {"refine_stone", refine_stone},
                {"star_crystal", star_crystal},
                {"iron", iron},
                {"charm", charm},
                {"gems", gems},
                {"fish", fish}};
    // Left out when absent, so loading can tell "no tomes yet" from an empty bag.
    if (tomes) out["tomes"] = *tomes;
    return out;
}

HeroMaterials HeroMaterials::from_save(const json& saved) {
    HeroMaterials m;
    m.enhance_stone = count_at(saved, "enhance_stone");
    m.refine_stone = count_at(saved, "refine_stone");
    m.star_crystal = count_at(saved, "star_crystal");
    m.iron = count_at(saved, "iron");
    m.charm = count_at(saved, "charm");
    // A gem the hero has none of is no entry; two spellings of one gem add
    // up, within the limit.
    for (const auto& [id, n] : read_counts(saved, "gems"))
        if (auto gem = GemDB::normalize(id); gem && n > 0)
            m.gems[*gem] = std::min(COUNT_LIMIT, m.gems[*gem] + n);
    // Unlike gems, fish keep their ids as saved and may stay listed with a count of 0.
    m.fish = read_counts(saved, "fish");
    if (const json* tomes = Json::member(saved, "tomes"); tomes && tomes->is_object())
        m.tomes = read_counts(saved, "tomes");
    return m;
}

}  // namespace lomavia
