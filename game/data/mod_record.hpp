#pragma once
// A run modifier (an abyss mechanic or a rift modifier): the id a RunRecord's
// mods list holds, its shown name and description, and for abyss mechanics
// the first floor it can appear on.
#include <string_view>

namespace lomavia {

struct ModRecord {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
    int from = 1;
};

}  // namespace lomavia
