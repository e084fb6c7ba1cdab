#pragma once
// Draws in "figure units" (a 16-pixel frame is 16 units wide) onto a picture
// at any scale and offset, so one figure recipe serves a 16 px monster and a
// boss several times larger.
#include "tools/art_gen/paint.hpp"

namespace lomavia::art_gen {

class Pen {
  public:
    Pen(Image& img, float scale, float ox = 0.0f, float oy = 0.0f) : img_(img), s_(scale), ox_(ox), oy_(oy) {}

    Image& image() { return img_; }
    float scale() const { return s_; }
    float px(float x) const { return ox_ + x * s_; }
    float py(float y) const { return oy_ + y * s_; }

    void ball(float x, float y, float rx, float ry, const Ramp& r);
    void oval(float x, float y, float rx, float ry, Color c);
    void poly(std::initializer_list<Vec2> pts, Color c);
    void shaded_poly(std::initializer_list<Vec2> pts, const Ramp& r);
    void limb(float x0, float y0, float x1, float y1, float width, Color c);
    // A square dot at least one pixel big (eyes, buttons, studs).
    void dot(float x, float y, Color c, float size = 1.0f);
    void box(float x, float y, float w, float h, Color c);

    // Soft (blended) shapes for glows inside figures.
    void glow(float x, float y, float r, Color c);

  private:
    Image& img_;
    float s_;
    float ox_;
    float oy_;
};

}  // namespace lomavia::art_gen
