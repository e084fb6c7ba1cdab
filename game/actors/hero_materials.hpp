#pragma once
// The hero's crafting and upgrade materials: stones, crystals, iron and
// charms, the gem and fish bags and the skill tomes per school (absent until
// the first tome). Saved under "materials".
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace lomavia {

struct HeroMaterials {
    using Counts = std::map<std::string, int64_t, std::less<>>;

    int64_t enhance_stone = 0;
    int64_t refine_stone = 0;
    int64_t star_crystal = 0;
    int64_t iron = 0;
    int64_t charm = 0;
    Counts gems;
    Counts fish;
    std::optional<Counts> tomes;

    static int64_t count_in(const Counts& counts, std::string_view id);

    nlohmann::json to_save() const;
    // Every count a whole number of at least 0; gem ids normalised, unknown
    // gems dropped.
    static HeroMaterials from_save(const nlohmann::json& saved);
    bool operator==(const HeroMaterials&) const = default;
};

}  // namespace lomavia
