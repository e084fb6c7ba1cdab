/*
 * Picks a font file for each code point, measures and breaks text into lines, and renders glyphs
 * into an atlas. Everything rests on two cached lookups: face_for chooses the first file that has
 * a code point, and face opens that file at a size and outline. Layout and glyphs take their
 * widths from the same advance, so measured and drawn text agree. Files are opened on first use.
 */
#include "engine/render/font.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/text_util.hpp"
#include "engine/render/surface_image.hpp"

namespace engine {

namespace {

// Used where the size does not matter: to see whether a file opens and which code points it holds.
constexpr int kProbeSize = 16;

bool ensure_ttf() {
    return TTF_WasInit() || TTF_Init() == 0;
}

}  // namespace

// The order is the order of preference: the first file present becomes the main face, and later
// ones serve only code points that those before them lack.
std::vector<std::string> Font::default_files() {
    return {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansSymbols-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansMath-Regular.ttf",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    };
}

std::shared_ptr<Font> Font::load(const std::vector<std::string>& files, std::string* error) {
    if (!ensure_ttf()) {
        if (error) *error = std::string("font library unavailable: ") + TTF_GetError();
        return nullptr;
    }
    std::vector<std::string> present;
    for (const auto& file : files) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) present.push_back(file);
    }
    auto font = std::make_shared<Font>(Token{}, std::move(present));
    // Only the main face must open here; a fallback that fails is found out when first needed.
    if (font->files_.empty() || !font->face(0, kProbeSize, 0)) {
        if (error) *error = "no font file of the list could be opened";
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::default_font() {
    // Loaded on the first call only. If that fails, later calls return the same null without
    // trying again.
    static std::shared_ptr<Font> shared = load(default_files());
    return shared;
}

Font::Font(Token, std::vector<std::string> files)
    : files_(std::move(files)), opened_ok_(files_.size(), true) {}

Font::~Font() {
    // The default font lives until the program exits, when the library may already be shut down,
    // and closing a face after that is not allowed.
    if (!TTF_WasInit()) return;
    for (auto& [key, face] : faces_) {
        if (face) TTF_CloseFont(face);
    }
}

// Each outline width gets its own face because the outline is a setting of the opened font. A file
// that fails to open once is marked and not tried again at any size.
TTF_Font* Font::face(int index, int size, int outline) const {
    if (index < 0 || index >= static_cast<int>(files_.size()) || !opened_ok_[static_cast<size_t>(index)])
        return nullptr;
    size = std::max(1, size);
    auto key = std::make_tuple(index, size, outline);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(files_[static_cast<size_t>(index)].c_str(), size);
    if (!font) {
        opened_ok_[static_cast<size_t>(index)] = false;
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    faces_[key] = font;
    return font;
}

int Font::face_for(char32_t cp) const {
    auto it = face_index_.find(cp);
    if (it != face_index_.end()) return it->second;
    int found = -1;
    for (int i = 0; i < static_cast<int>(files_.size()) && found < 0; ++i) {
        TTF_Font* f = face(i, kProbeSize, 0);
        if (f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) found = i;
    }
    // A miss is stored as -1 too, so an unsupported code point does not search every file again.
    face_index_[cp] = found;
    return found;
}

float Font::line_height(int size) const {
    TTF_Font* f = face(0, size, 0);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(size);
}

float Font::ascent(int size) const {
    TTF_Font* f = face(0, size, 0);
    return f ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(size);
}

float Font::advance(char32_t cp, int size) const {
    auto key = std::make_pair(cp, size);
    auto it = advances_.find(key);
    if (it != advances_.end()) return it->second;
    // A code point that no file has is measured in the main face, the one glyph also falls back
    // to. The width ignores outlines and stays 0 if the face cannot be opened.
    int index = std::max(0, face_for(cp));
    TTF_Font* f = face(index, size, 0);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    if (f) TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv);
    float value = static_cast<float>(adv);
    advances_[key] = value;
    return value;
}

float Font::text_width(std::u32string_view text, int size) const {
    float width = 0.0f;
    for (char32_t cp : text) width += advance(cp, size);
    return width;
}

std::vector<TextLine> Font::layout(std::string_view text, const TextStyle& style) const {
    std::u32string all = TextUtil::decode(text);
    std::vector<TextLine> lines;
    bool wrap = style.wrap && style.box_width > 0.0f;
    float space = advance(U' ', style.size);
    size_t start = 0;
    // The test includes the end of the text, so empty text gives one empty line and "a" followed
    // by a line break gives two.
    while (start <= all.size()) {
        size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        std::u32string_view paragraph(all.data() + start, end - start);
        if (!wrap) {
            lines.push_back({std::u32string(paragraph), text_width(paragraph, style.size)});
        } else {
            TextLine line;
            size_t pos = 0;
            while (pos <= paragraph.size()) {
                size_t word_end = paragraph.find(U' ', pos);
                if (word_end == std::u32string_view::npos) word_end = paragraph.size();
                std::u32string_view word = paragraph.substr(pos, word_end - pos);
                float word_width = text_width(word, style.size);
                // The width if the word joined the line. With a box of 100, a line of 60, a space
                // of 5 and a word of 40 it is 105, so the word starts a new line.
                float joined = line.text.empty() ? word_width : line.width + space + word_width;
                // The second test lets an empty word through on an empty line, so leading spaces
                // vanish when wrapping.
                if (joined <= style.box_width || (line.text.empty() && word.empty())) {
                    if (!line.text.empty()) line.text.push_back(U' ');
                    line.text.append(word);
                    line.width = joined;
                } else {
                    if (!line.text.empty()) lines.push_back(std::move(line));
                    // Moving a line out does not reset its width, so it is cleared explicitly.
                    line = {};
                    // A word wider than the box breaks where it must.
                    for (char32_t cp : word) {
                        float w = advance(cp, style.size);
                        // A line takes its first character even if that alone is wider than the
                        // box, so no empty lines arise here. The last piece stays open for the
                        // next word.
                        if (!line.text.empty() && line.width + w > style.box_width) {
                            lines.push_back(std::move(line));
                            line = {};
                        }
                        line.text.push_back(cp);
                        line.width += w;
                    }
                }
                pos = word_end + 1;
            }
            // Pushed even when empty, so a blank paragraph keeps its line.
            lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return lines;
}

Vector2 Font::measure(std::string_view text, const TextStyle& style) const {
    auto lines = layout(text, style);
    float width = 0.0f;
    for (const auto& line : lines) width = std::max(width, line.width);
    float n = static_cast<float>(lines.size());
    // Spacing counts only between lines: three lines of height 20 with spacing 4 give 60 + 8 = 68.
    float height = n * line_height(style.size) + std::max(0.0f, n - 1.0f) * style.line_spacing;
    return {width, height};
}

Vector2 Font::measure(std::string_view text, int size) const {
    TextStyle style;
    style.size = size;
    return measure(text, style);
}

// Renders a glyph once per code point, size and outline. The result is stored even without a
// picture, so spaces and failed renders are not tried again.
const Glyph& Font::glyph(char32_t cp, int size, int outline) {
    auto key = std::make_tuple(cp, size, outline);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;

    Glyph glyph;
    int index = face_for(cp);
    glyph.found = index >= 0;
    index = std::max(0, index);
    glyph.advance = advance(cp, size);
    // The plain face supplies the metrics and the outlined one the picture, so an outline does not
    // change the baseline or the advance.
    TTF_Font* plain = face(index, size, 0);
    TTF_Font* drawn = face(index, size, outline);
    if (plain && drawn && cp != U' ' && cp != U'\n') {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        TTF_GlyphMetrics32(plain, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv);
        SDL_Surface* surface =
            TTF_RenderGlyph32_Blended(drawn, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
        if (surface) {
            Image picture = SurfaceImage::from_surface(surface);
            SDL_FreeSurface(surface);
            PixelRect bounds = picture.opaque_bounds();
            if (!bounds.empty()) {
                // Fallback faces have their own ascent: line their baselines
                // up with the main face's.
                float baseline_shift = ascent(size) - static_cast<float>(TTF_FontAscent(plain));
                // Trimming moved the picture's corner by bounds, and the outline grew it to the
                // left and top; both are made up for here. With minx -1, outline 2 and bounds.x 1,
                // x is -2. A main ascent of 19 against a fallback's 17 moves the glyph down by 2.
                glyph.offset = {static_cast<float>(std::min(0, minx) - outline + bounds.x),
                                baseline_shift - static_cast<float>(outline) + static_cast<float>(bounds.y)};
                glyph.slot = atlas_.add(picture.crop(bounds));
            }
        }
    }
    return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace engine
