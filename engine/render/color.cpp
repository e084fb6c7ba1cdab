/*
 * Converts float colours to and from bytes, hex text and hue, saturation and value, and blends
 * them. Blends work on unclamped floats, so an over-bright channel survives until to_byte narrows
 * it. Hex parsing goes the other way, gathering whole bytes and handing them to from_rgba8.
 */
#include "engine/render/color.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamps first because casting a float outside the byte range is undefined. Adding a half before
// the floor rounds to nearest: 0.5 gives 127.5, then 128.
uint8_t to_byte(float c) {
    float v = std::clamp(c, 0.0f, 1.0f) * 255.0f;
    return static_cast<uint8_t>(std::floor(v + 0.5f));
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color Color::darken(float amount) const {
    float k = 1.0f - amount;
    return {r * k, g * k, b * k, a};
}

Color Color::lighten(float amount) const {
    return {r + (1.0f - r) * amount, g + (1.0f - g) * amount, b + (1.0f - b) * amount, a};
}

Color Color::lerp(const Color& to, float t) const {
    return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
}

float Color::luminance() const {
    return 0.2126f * r + 0.7152f * g + 0.0722f * b;
}

Color Color::from_hsv(float h, float s, float v, float alpha) {
    h = std::fmod(h, 360.0f);
    // fmod keeps the sign of its input, so a hue of -30 is still -30 here and becomes 330.
    if (h < 0.0f) h += 360.0f;
    // c is the gap between the largest and smallest channel, x the middle one's height above the
    // smallest, m the smallest. Hue 210 with s and v at 1 gives hp 3.5, x 0.5 and m 0, so case 3
    // yields (0, 0.5, 1).
    float c = v * s;
    float hp = h / 60.0f;
    float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float m = v - c;
    float r1 = 0, g1 = 0, b1 = 0;
    switch (static_cast<int>(hp)) {
        case 0:
            r1 = c;
            g1 = x;
            break;
        case 1:
            r1 = x;
            g1 = c;
            break;
        case 2:
            g1 = c;
            b1 = x;
            break;
        case 3:
            g1 = x;
            b1 = c;
            break;
        case 4:
            r1 = x;
            b1 = c;
            break;
        default:
            r1 = c;
            b1 = x;
            break;
    }
    return {r1 + m, g1 + m, b1 + m, alpha};
}

std::array<float, 3> Color::to_hsv() const {
    float mx = std::max({r, g, b});
    float mn = std::min({r, g, b});
    float d = mx - mn;
    float h = 0.0f;
    if (d > 0.0f) {
        // With red largest the hue can come out negative: (1, 0, 0.5) gives -30, which the wrap
        // below turns into 330. Greys skip this block and keep hue 0.
        if (mx == r)
            h = 60.0f * std::fmod((g - b) / d, 6.0f);
        else if (mx == g)
            h = 60.0f * ((b - r) / d + 2.0f);
        else
            h = 60.0f * ((r - g) / d + 4.0f);
    }
    if (h < 0.0f) h += 360.0f;
    float s = mx > 0.0f ? d / mx : 0.0f;
    return {h, s, mx};
}

std::optional<Color> Color::from_hex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts opaque, so six digits leave it at 255.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = hex_digit(text[i]);
        int lo = hex_digit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return from_rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::array<uint8_t, 4> Color::to_rgba8() const {
    return {to_byte(r), to_byte(g), to_byte(b), to_byte(a)};
}

uint32_t Color::to_rgba8_packed() const {
    auto c = to_rgba8();
    return (uint32_t{c[0]} << 24) | (uint32_t{c[1]} << 16) | (uint32_t{c[2]} << 8) | uint32_t{c[3]};
}

}  // namespace engine
