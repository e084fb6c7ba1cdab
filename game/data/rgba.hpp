#pragma once
// A colour of the data tables: components from 0 to 1. The data library does
// not link the renderer, so tables carry this plain value and the drawing
// code converts it.

namespace lomavia {

struct Rgba {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Rgba&) const = default;
};

}  // namespace lomavia
