#pragma once
// A block of text: font size, colour, outline, shadow, alignment in its
// rectangle and smart word wrap (breaks between words, long words anywhere).
// Without wrap its minimum size is the text's size; with wrap its minimum
// width is the custom one and its minimum height follows the width it is
// given, so a wrapped label in a column grows as tall as its lines need.
// Labels ignore the pointer by default.
#include <string>

#include "engine/render/font.hpp"
#include "engine/ui/control.hpp"

namespace engine {

class Label : public Control {
  public:
    explicit Label(std::string text = {}, std::string name = "Label");

    void set_text(std::string text);
    const std::string& text() const { return text_; }
    void set_font(FontPtr font);
    const FontPtr& font() const { return font_; }
    void set_font_size(int size);
    int font_size() const { return style_.size; }
    void set_font_color(Color color);
    Color font_color() const { return style_.color; }
    void set_outline(int size, Color color = Color::black());
    int outline_size() const { return style_.outline_size; }
    Color outline_color() const { return style_.outline_color; }
    void set_shadow(Color color, Vector2 offset = {1.0f, 1.0f});
    void set_h_align(HAlign align);
    void set_v_align(VAlign align);
    HAlign h_align() const { return style_.align; }
    void set_autowrap(bool wrap);
    bool autowrap() const { return style_.wrap; }
    void set_line_spacing(float pixels);
    // Lines the text takes at the current width.
    int line_count() const;

    Vector2 get_minimum_size() const override;

  protected:
    void _draw_control(Canvas& canvas) override;
    void _size_changed() override;

  private:
    TextStyle layout_style(float width) const;
    float size_for_wrap() const;
    void text_changed();

    std::string text_;
    FontPtr font_;
    TextStyle style_;
    mutable float measured_width_ = -1.0f;  // width the cached height is for
    mutable Vector2 measured_;
};

}  // namespace engine
