#pragma once
// A picture in a rectangle: stretched, kept at its size, or scaled keeping
// its aspect (centred). The tint is the self-modulate colour; nearest or
// linear sampling is the texture's own (textures sample nearest by default).
#include "engine/render/texture.hpp"
#include "engine/ui/control.hpp"

namespace engine {

enum class StretchMode : uint8_t {
    scale,
    keep,
    keep_centered,
    keep_aspect,
    keep_aspect_centered,
    keep_aspect_covered
};

class TextureRect : public Control {
  public:
    explicit TextureRect(TexturePtr texture = nullptr, std::string name = "TextureRect");

    void set_texture(TexturePtr texture);
    const TexturePtr& texture() const { return texture_; }
    void set_stretch_mode(StretchMode mode);
    StretchMode stretch_mode() const { return mode_; }
    // With expand the texture's size does not count for the minimum size.
    void set_expand(bool expand);
    void set_tint(Color tint);
    void set_flip(bool h, bool v);
    // Where the picture lands in the control (for tests and hit tests).
    Rect2 picture_rect() const;

    Vector2 get_minimum_size() const override;

  protected:
    void _draw_control(Canvas& canvas) override;

  private:
    TexturePtr texture_;
    StretchMode mode_ = StretchMode::scale;
    bool expand_ = false;
    bool flip_h_ = false, flip_v_ = false;
};

}  // namespace engine
