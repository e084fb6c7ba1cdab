#pragma once
// UTF-8 text helpers: code points, lengths and slices in code points, case
// mapping that covers Vietnamese (every vowel with its marks, and đ/Đ) as
// well as the rest of Latin, Greek and Cyrillic, and repair of invalid bytes.
// Malformed sequences read as U+FFFD, one per maximal broken piece.
//
//   engine::TextUtil::upper("Thần thoại")      // "THẦN THOẠI"
//   engine::TextUtil::length("Bình máu")       // 8
//   engine::TextUtil::substr("Bình máu", 0, 4) // "Bình"
//   for (size_t pos = 0; pos < text.size();) { char32_t c = engine::TextUtil::next(text, pos); ... }
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct TextUtil {
    TextUtil() = delete;
    static constexpr char32_t kReplacement = 0xFFFD;

    // The code point at `pos`, moving `pos` past it.
    static char32_t next(std::string_view text, size_t& pos);
    static std::u32string decode(std::string_view text);
    static std::string encode(char32_t code_point);
    static std::string encode(std::u32string_view code_points);

    static bool is_valid(std::string_view text);
    // The text with every malformed piece replaced by U+FFFD.
    static std::string sanitize(std::string_view text);

    // Length in code points.
    static size_t length(std::string_view text);
    // `count` code points from code point `start` (clipped to the text).
    static std::string substr(std::string_view text, size_t start, size_t count = std::string_view::npos);

    static char32_t to_upper(char32_t c);
    static char32_t to_lower(char32_t c);
    static std::string upper(std::string_view text);
    static std::string lower(std::string_view text);
};

}  // namespace engine
