#pragma once
// A CPU-side RGBA8 picture: the source of textures and the canvas of the
// generated art. Every access is bounds-checked: writes outside the picture
// are ignored and reads outside it give transparent black.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/color.hpp"

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect&) const = default;
};

class Image {
  public:
    using Rgba8 = std::array<uint8_t, 4>;

    Image() = default;
    // A w x h picture filled with `fill` (transparent by default).
    Image(int w, int h, Color fill = Color::transparent());

    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return w_ <= 0 || h_ <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    // Rows top to bottom, 4 bytes per pixel in R, G, B, A order.
    const uint8_t* data() const { return px_.data(); }
    uint8_t* data() { return px_.data(); }
    size_t byte_size() const { return px_.size(); }

    void set_pixel(int x, int y, Color c);
    void set_rgba8(int x, int y, Rgba8 c);
    Color get_pixel(int x, int y) const;
    Rgba8 rgba8(int x, int y) const;
    // Source-over blend of c onto the pixel (c.a is the coverage).
    void blend_pixel(int x, int y, Color c);

    void fill(Color c);
    void fill_rect(int x, int y, int w, int h, Color c);
    // Copies src with its top-left at (dx, dy), replacing pixels (alpha too).
    void blit(const Image& src, int dx, int dy);
    // Same from a sub-rectangle of src.
    void blit(const Image& src, const PixelRect& from, int dx, int dy);
    // Source-over composition of src onto this picture.
    void blend(const Image& src, int dx, int dy);

    Image crop(const PixelRect& r) const;
    // Smallest rectangle holding every pixel with alpha > 0; empty when none.
    PixelRect opaque_bounds() const;
    Image crop_to_opaque() const { return crop(opaque_bounds()); }

    // Replaces every pixel exactly equal (as bytes) to a `from` colour by its
    // `to` colour. Returns the number of pixels changed.
    int recolor(const std::vector<std::pair<Color, Color>>& from_to);

    Image flipped_h() const;
    Image flipped_v() const;
    Image resized_nearest(int w, int h) const;

    // PNG (or anything SDL_image reads) into RGBA8; nullopt with a reason on failure.
    static std::optional<Image> load(const std::string& path, std::string* error = nullptr);
    // Writes a PNG; the same picture always gives the same bytes. Parent
    // folders must exist. False with a reason on failure.
    bool save_png(const std::string& path, std::string* error = nullptr) const;

    bool operator==(const Image& o) const { return w_ == o.w_ && h_ == o.h_ && px_ == o.px_; }

  private:
    size_t index(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4;
    }

    int w_ = 0;
    int h_ = 0;
    std::vector<uint8_t> px_;
};

}  // namespace engine
