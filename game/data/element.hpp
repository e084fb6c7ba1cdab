#pragma once
// The elements of hits, resistances and skills, with their save-file ids.
#include <array>
#include <cstdint>
#include <string_view>

namespace lomavia {

enum class Element : uint8_t { fire, ice, poison, dark, lightning, light, wind, none };

inline constexpr size_t ELEMENT_COUNT = 7;  // the real elements, without none

inline constexpr std::array<std::string_view, ELEMENT_COUNT + 1> ELEMENT_IDS = {
    "fire", "ice", "poison", "dark", "lightning", "light", "wind", ""};

// The id text of an element; none gives the empty text.
constexpr std::string_view element_id(Element e) {
    auto i = static_cast<size_t>(e);
    return i < ELEMENT_IDS.size() ? ELEMENT_IDS[i] : std::string_view{};
}

// An id read from a table or a save; an unknown or empty id is no element.
constexpr Element element_from_id(std::string_view id) {
    for (size_t i = 0; i < ELEMENT_COUNT; ++i)
        if (ELEMENT_IDS[i] == id) return static_cast<Element>(i);
    return Element::none;
}

}  // namespace lomavia
