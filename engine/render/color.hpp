#pragma once
// A colour as four floats. Channels are usually 0..1 but may exceed 1 (an
// over-bright tint); they are clamped only when converted to bytes.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color transparent() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // r, g and b times (1 - amount); alpha unchanged.
    Color darken(float amount) const;
    // Each of r, g and b becomes c + (1 - c) * amount; alpha unchanged.
    Color lighten(float amount) const;
    // Component-wise linear blend of all four channels, t = 0 gives *this.
    Color lerp(const Color& to, float t) const;
    Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    // Component-wise product (tinting).
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color& o) const = default;

    // Relative luminance of r, g, b with the Rec. 709 weights.
    float luminance() const;

    // Hue in degrees [0, 360), saturation and value 0..1.
    static Color from_hsv(float h, float s, float v, float alpha = 1.0f);
    std::array<float, 3> to_hsv() const;

    // "rrggbb" or "rrggbbaa", with or without a leading '#'; nullopt when malformed.
    static std::optional<Color> from_hex(std::string_view text);
    // Exact bytes: 0..255 per channel.
    static constexpr Color from_rgba8(uint8_t r8, uint8_t g8, uint8_t b8, uint8_t a8 = 255) {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }
    // Each channel clamped to 0..1 and rounded to the nearest byte.
    std::array<uint8_t, 4> to_rgba8() const;
    // Packed 0xRRGGBBAA.
    uint32_t to_rgba8_packed() const;
};

// Free form of the blend for symmetry with engine::lerp on doubles.
inline Color mix(const Color& a, const Color& b, float t) {
    return a.lerp(b, t);
}

}  // namespace engine
