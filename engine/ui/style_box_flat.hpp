#pragma once
// A flat box style: background, per-side border widths, one border colour,
// rounded corners, content margins and an optional soft shadow. Shared by
// the controls that use it; changing it at run time redraws them (they
// listen to `changed`).
//
//   auto style = std::make_shared<engine::StyleBoxFlat>();
//   style->set_bg_color({0.07f, 0.08f, 0.12f, 0.92f});
//   style->set_border(1, accent.with_alpha(0.55f));
//   style->set_corner_radius(5);
//   style->set_content_margin_all(10);
#include <memory>

#include "engine/core/lifetime.hpp"
#include "engine/core/signal.hpp"
#include "engine/render/canvas.hpp"
#include "engine/ui/control.hpp"

namespace engine {

class StyleBoxFlat {
  public:
    StyleBoxFlat() = default;
    StyleBoxFlat(const StyleBoxFlat& other);
    StyleBoxFlat& operator=(const StyleBoxFlat&) = delete;

    Color bg_color() const { return bg_; }
    void set_bg_color(Color c);
    int border_width(Side side) const { return border_[static_cast<int>(side)]; }
    void set_border_width(Side side, int width);
    void set_border_width_all(int width);
    Color border_color() const { return border_color_; }
    void set_border_color(Color c);
    // Width on every side and colour at once.
    void set_border(int width, Color color);
    int corner_radius() const { return radius_; }
    void set_corner_radius(int radius);
    // Room between the box's edge and what it holds.
    float content_margin(Side side) const { return margin_[static_cast<int>(side)]; }
    void set_content_margin(Side side, float margin);
    void set_content_margin_all(float margin);
    // A shadow of `size` pixels around the box, moved by `offset`.
    void set_shadow(Color color, int size, Vector2 offset = {});
    Color shadow_color() const { return shadow_color_; }
    int shadow_size() const { return shadow_size_; }

    // Left + right and top + bottom content margins.
    Vector2 minimum_size() const;
    // The part of `rect` left for content.
    Rect2 content_rect(const Rect2& rect) const;
    void draw(Canvas& canvas, const Rect2& rect) const;

    const Lifetime& lifetime() const { return lifetime_; }
    Signal<> changed;

  private:
    void emit_changed() { changed.emit(); }

    Lifetime lifetime_;
    Color bg_{0.6f, 0.6f, 0.6f, 1.0f};
    int border_[4] = {0, 0, 0, 0};
    Color border_color_{0.8f, 0.8f, 0.8f, 1.0f};
    int radius_ = 0;
    float margin_[4] = {0, 0, 0, 0};
    Color shadow_color_{0, 0, 0, 0.6f};
    int shadow_size_ = 0;
    Vector2 shadow_offset_;
};

using StyleBoxPtr = std::shared_ptr<StyleBoxFlat>;

}  // namespace engine
