/*
 * Holds pixels as one tightly packed byte array and builds the drawing, copying, scaling and file
 * operations on it. Most of them go through rgba8 and set_rgba8, whose bounds checks do the
 * clipping, so callers may pass positions that are partly or wholly outside. Loading and saving go
 * through SDL surfaces, which are released before the call returns.
 */
#include "engine/render/image.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Colours are stored unpremultiplied, so the weighted sum is divided by the resulting alpha. White
// at 0.5 over opaque black gives (1 * 0.5 + 0 * 1 * 0.5) / 1 = 0.5 per channel. The early return
// for zero coverage also keeps out_a above zero for the division.
Image::Rgba8 blend_over(Image::Rgba8 dst, Color src) {
    float sa = std::clamp(src.a, 0.0f, 1.0f);
    if (sa <= 0.0f) return dst;
    float da = dst[3] / 255.0f;
    float out_a = sa + da * (1.0f - sa);
    auto channel = [&](float s, uint8_t d) {
        float dv = d / 255.0f;
        float v = (std::clamp(s, 0.0f, 1.0f) * sa + dv * da * (1.0f - sa)) / out_a;
        return v;
    };
    Color c{channel(src.r, dst[0]), channel(src.g, dst[1]), channel(src.b, dst[2]), out_a};
    return c.to_rgba8();
}

void set_error(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

Image::Image(int w, int h, Color fill_color)
    : w_(std::max(w, 0)), h_(std::max(h, 0)), px_(static_cast<size_t>(w_) * static_cast<size_t>(h_) * 4, 0) {
    // The bytes start as zero, which already is transparent black, so that fill can be skipped.
    if (fill_color != Color::transparent()) fill(fill_color);
}

void Image::set_pixel(int x, int y, Color c) {
    set_rgba8(x, y, c.to_rgba8());
}

void Image::set_rgba8(int x, int y, Rgba8 c) {
    if (!contains(x, y)) return;
    std::copy(c.begin(), c.end(), px_.begin() + static_cast<std::ptrdiff_t>(index(x, y)));
}

Image::Rgba8 Image::rgba8(int x, int y) const {
    if (!contains(x, y)) return {0, 0, 0, 0};
    size_t i = index(x, y);
    return {px_[i], px_[i + 1], px_[i + 2], px_[i + 3]};
}

Color Image::get_pixel(int x, int y) const {
    Rgba8 c = rgba8(x, y);
    return Color::from_rgba8(c[0], c[1], c[2], c[3]);
}

void Image::blend_pixel(int x, int y, Color c) {
    if (!contains(x, y)) return;
    set_rgba8(x, y, blend_over(rgba8(x, y), c));
}

void Image::fill(Color c) {
    fill_rect(0, 0, w_, h_, c);
}

void Image::fill_rect(int x, int y, int w, int h, Color c) {
    Rgba8 v = c.to_rgba8();
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // Clipping to the picture first keeps the loops short for large rectangles; one wholly outside
    // leaves an empty range.
    int x1 = std::min(x + w, w_), y1 = std::min(y + h, h_);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) set_rgba8(xx, yy, v);
}

void Image::blit(const Image& src, int dx, int dy) {
    blit(src, {0, 0, src.w_, src.h_}, dx, dy);
}

void Image::blit(const Image& src, const PixelRect& from, int dx, int dy) {
    for (int y = 0; y < from.h; ++y)
        for (int x = 0; x < from.w; ++x) {
            int sx = from.x + x, sy = from.y + y;
            // Skipping, rather than copying the transparent black that rgba8 would return, keeps
            // the target's pixels where the rectangle reaches beyond src.
            if (!src.contains(sx, sy)) continue;
            set_rgba8(dx + x, dy + y, src.rgba8(sx, sy));
        }
}

void Image::blend(const Image& src, int dx, int dy) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) {
            Rgba8 s = src.rgba8(x, y);
            if (s[3] == 0) continue;
            // An opaque source pixel hides what is below it, so its bytes are copied without the
            // float blend.
            if (s[3] == 255)
                set_rgba8(dx + x, dy + y, s);
            else
                blend_pixel(dx + x, dy + y, Color::from_rgba8(s[0], s[1], s[2], s[3]));
        }
}

// The result has the full size of r even where r reaches outside the picture; that part stays
// transparent.
Image Image::crop(const PixelRect& r) const {
    Image out(r.w, r.h);
    out.blit(*this, r, 0, 0);
    return out;
}

PixelRect Image::opaque_bounds() const {
    // The bounds start inside out, so the first visible pixel sets all four, and x1 still at -1
    // means there was none.
    int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (px_[index(x, y) + 3] == 0) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    if (x1 < 0) return {};
    // Both ends are inclusive: columns 3 to 5 give a width of 3.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

int Image::recolor(const std::vector<std::pair<Color, Color>>& from_to) {
    std::vector<std::pair<Rgba8, Rgba8>> table;
    table.reserve(from_to.size());
    // Converting once up front makes the comparison one of bytes, free of float rounding.
    for (const auto& [from, to] : from_to) table.emplace_back(from.to_rgba8(), to.to_rgba8());
    int changed = 0;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            Rgba8 c = rgba8(x, y);
            for (const auto& [from, to] : table) {
                if (c != from) continue;
                set_rgba8(x, y, to);
                ++changed;
                // The first matching entry wins and the new colour is not looked up again, so a
                // table can swap two colours.
                break;
            }
        }
    return changed;
}

Image Image::flipped_h() const {
    Image out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) out.set_rgba8(w_ - 1 - x, y, rgba8(x, y));
    return out;
}

Image Image::flipped_v() const {
    Image out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) out.set_rgba8(x, h_ - 1 - y, rgba8(x, y));
    return out;
}

Image Image::resized_nearest(int w, int h) const {
    Image out(w, h);
    if (empty()) return out;
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) {
            // Rounds down to a source column: from 2 to 4 pixels wide, x = 0, 1, 2, 3 reads 0, 0,
            // 1, 1. The product is taken in 64 bits so that large sizes don't overflow, and x
            // below out.w_ keeps sx below w_.
            int sx = static_cast<int>(static_cast<int64_t>(x) * w_ / out.w_);
            int sy = static_cast<int>(static_cast<int64_t>(y) * h_ / out.h_);
            out.set_rgba8(x, y, rgba8(sx, sy));
        }
    return out;
}

std::optional<Image> Image::load(const std::string& path, std::string* error) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        set_error(error, "cannot read " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 means R, G, B, A in memory order on either endianness, which is the layout of px_.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) {
        set_error(error, "cannot convert " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    Image out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    size_t row_bytes = static_cast<size_t>(out.w_) * 4;
    // A surface row may be padded (pitch larger than width * 4), so rows are copied one at a time.
    for (int y = 0; y < out.h_; ++y)
        std::copy_n(src + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch), row_bytes,
                    out.px_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row_bytes));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

bool Image::save_png(const std::string& path, std::string* error) const {
    if (empty()) {
        set_error(error, "cannot save an empty picture to " + path);
        return false;
    }
    // The surface only borrows the pixels; SDL_image writes no timestamp, so
    // the bytes depend on the pixels alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px_.data()), w_, h_, 32, w_ * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        set_error(error, std::string("cannot wrap pixels: ") + SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        set_error(error, "cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
