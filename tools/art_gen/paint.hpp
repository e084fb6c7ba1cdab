#pragma once
// Pixel-art drawing kit of the art generator: shapes, shading with the light
// from the top left, the outline pass, colour ramps and soft (blended) shapes
// for effects. Geometry is in pixels with real coordinates so that the same
// figure can be drawn at 16 px and at boss size.
#include <span>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/render/image.hpp"

namespace lomavia::art_gen {

using engine::Color;
using engine::Image;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

// The house outline colour: every figure, prop and icon ends with it.
inline constexpr Color kOutline{0.1f, 0.08f, 0.12f};

// Four tones of one material: dark (core shadow), shade, base, light.
struct Ramp {
    Color dark;
    Color shade;
    Color base;
    Color light;
};
// A ramp around `base`; shadows lean toward blue-purple, lights toward warm.
Ramp ramp(Color base);
Color rgb(int r, int g, int b);

// Hard shapes: pixels replaced, clipped at the picture edges. A pixel belongs
// to a shape when its centre (x + 0.5, y + 0.5) is inside.
void put(Image& img, int x, int y, Color c);
void rect(Image& img, int x, int y, int w, int h, Color c);
void ellipse(Image& img, float cx, float cy, float rx, float ry, Color c);
void polygon(Image& img, std::span<const Vec2> pts, Color c);
void polygon(Image& img, std::initializer_list<Vec2> pts, Color c);
void line(Image& img, int x0, int y0, int x1, int y1, Color c);
// A line of the given width (round caps).
void stroke(Image& img, Vec2 a, Vec2 b, float width, Color c);

// An ellipse shaded as a lit ball: light top-left, core shadow bottom-right.
void shaded_ellipse(Image& img, float cx, float cy, float rx, float ry, const Ramp& r);

// One-pixel outline around every opaque area (4-neighbour, from a copy).
void outline(Image& img, Color c = kOutline);

// Soft shapes for effects: alpha-blended onto the picture.
void glow_disc(Image& img, float cx, float cy, float r, Color c, float hardness = 0.5f);
void soft_ring(Image& img, float cx, float cy, float r, float width, Color c);
void soft_stroke(Image& img, Vec2 a, Vec2 b, float width, Color c);
void soft_ellipse(Image& img, float cx, float cy, float rx, float ry, Color c);
// An arc band from angle a0 to a1 (radians, y down), width in pixels.
void soft_arc(Image& img, float cx, float cy, float r, float width, float a0, float a1, Color c);

}  // namespace lomavia::art_gen
