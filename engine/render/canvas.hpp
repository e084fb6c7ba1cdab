#pragma once
// The drawing commands: shapes, textures and text, tessellated on the CPU
// through a transform stack into a DrawSink. The transform applies to the
// tessellated geometry, so line widths scale with it (a ring squashed to
// half height has a line of half the height).
#include <string_view>
#include <vector>

#include "engine/render/draw_sink.hpp"
#include "engine/render/font.hpp"
#include "engine/render/transform2d.hpp"

namespace engine {

class Canvas {
  public:
    explicit Canvas(DrawSink& sink, const Transform2D& base = {});

    // ---- state -------------------------------------------------------
    void push();
    void pop();
    void translate(Vector2 offset);
    void rotate(float radians);
    void scale(Vector2 factors);
    void multiply(const Transform2D& t);
    void set_transform(const Transform2D& t) { transform_ = t; }
    const Transform2D& transform() const { return transform_; }
    // Multiplies every colour drawn (channels above 1 brighten).
    void set_modulate(Color c) { modulate_ = c; }
    Color modulate() const { return modulate_; }
    void set_blend(BlendMode blend) { blend_ = blend; }
    BlendMode blend() const { return blend_; }
    void set_shader(Shader* shader) { shader_ = shader; }

    // ---- shapes (all coordinates are floats, sub-pixel allowed) --------
    void draw_rect(const Rect2& rect, Color color, bool filled = true, float width = 1.0f);
    void draw_circle(Vector2 center, float radius, Color color, int segments = 0);
    void draw_ellipse(Vector2 center, Vector2 radii, Color color, int points = 18);
    void draw_arc(Vector2 center, float radius, float start_angle, float end_angle, int segments, Color color,
                  float width = 1.0f);
    void draw_circle_outline(Vector2 center, float radius, int segments, Color color, float width = 1.0f);
    void draw_line(Vector2 from, Vector2 to, Color color, float width = 1.0f);
    void draw_polyline(const std::vector<Vector2>& points, Color color, float width = 1.0f,
                       bool closed = false);
    // Filled simple polygon, convex or concave.
    void draw_polygon(const std::vector<Vector2>& points, Color color);
    void draw_triangle(Vector2 a, Vector2 b, Vector2 c, Color color);

    // ---- textures -----------------------------------------------------
    void draw_texture(const TexturePtr& texture, Vector2 position, Color modulate = Color::white());
    // `region` in texture pixels (whole texture when its size is zero).
    void draw_texture_rect_region(const TexturePtr& texture, const Rect2& dest, const Rect2& region,
                                  Color modulate = Color::white(), bool flip_h = false, bool flip_v = false);

    // ---- text ---------------------------------------------------------
    // `position` is the top-left of the style's box (or of the text when the
    // box is zero); alignment works within the box.
    void draw_text(Font& font, Vector2 position, std::string_view text, const TextStyle& style);

  private:
    Vertex* emit(size_t count, const TexturePtr& texture);
    void emit_quad(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Color color);
    void stroke(const std::vector<Vector2>& points, Color color, float width, bool closed);
    void draw_glyph_run(Font& font, const std::u32string& text, Vector2 pen, int size, int outline,
                        Color color);

    DrawSink& sink_;
    Transform2D transform_;
    std::vector<Transform2D> stack_;
    Color modulate_ = Color::white();
    BlendMode blend_ = BlendMode::normal;
    Shader* shader_ = nullptr;
    TexturePtr no_texture_;
};

}  // namespace engine
