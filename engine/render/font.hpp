#pragma once
// A font as a chain of font files: each character is taken from the first
// file that has it, so Vietnamese, symbols and CJK punctuation all show.
// Measuring needs no GL; glyph pictures go into a shared atlas on demand.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/glyph_atlas.hpp"
#include "engine/render/text_style.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct Glyph {
    AtlasSlot slot;  // empty for blanks
    Vector2 offset;  // from the pen position at the line's top
    float advance = 0.0f;
    bool found = false;  // false: no file of the chain has it
};

struct TextLine {
    std::u32string text;
    float width = 0.0f;
};

class Font {
  public:
    // nullptr with *error when no file of the list opens.
    static std::shared_ptr<Font> load(const std::vector<std::string>& files, std::string* error = nullptr);
    // The game's font: DejaVu Sans, then Noto Sans, Noto symbol fonts and
    // Droid Sans Fallback. Shared for the run; nullptr when none is installed.
    static std::shared_ptr<Font> default_font();
    static std::vector<std::string> default_files();

    struct Token {};
    Font(Token, std::vector<std::string> files);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Index in the chain of the file that draws `cp`, or -1.
    int face_for(char32_t cp) const;
    bool has_glyph(char32_t cp) const { return face_for(cp) >= 0; }

    float line_height(int size) const;
    float ascent(int size) const;
    float advance(char32_t cp, int size) const;
    float text_width(std::u32string_view text, int size) const;
    // Lines of the text as the style lays them out: split at '\n' and, with
    // wrap on and a box width, word-wrapped (long words break anywhere).
    std::vector<TextLine> layout(std::string_view text, const TextStyle& style) const;
    // Size of the laid-out block; outline and shadow add to it.
    Vector2 measure(std::string_view text, const TextStyle& style) const;
    Vector2 measure(std::string_view text, int size) const;

    // The rasterised glyph, white (tinted when drawn); with outline > 0 the
    // glyph's shape grown by that many pixels, drawn under the plain one.
    const Glyph& glyph(char32_t cp, int size, int outline);
    GlyphAtlas& atlas() { return atlas_; }

  private:
    TTF_Font* face(int index, int size, int outline) const;

    std::vector<std::string> files_;
    mutable std::map<std::tuple<int, int, int>, TTF_Font*> faces_;
    mutable std::vector<bool> opened_ok_;
    mutable std::unordered_map<char32_t, int> face_index_;
    mutable std::map<std::pair<char32_t, int>, float> advances_;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
    GlyphAtlas atlas_;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
