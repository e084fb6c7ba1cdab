/*
 * Decodes, encodes, measures, slices and case-maps UTF-8 without keeping state. next() is the
 * single decoder: the functions that take UTF-8 text walk it by calling next() until the position
 * reaches the end, so they agree on where a character or a broken piece stops. Case mapping works
 * on one code point through three constant tables, and upper() and lower() join it to next() and
 * encode().
 */
#include "engine/core/text_util.hpp"

namespace engine {
namespace {

bool is_continuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Runs of (capital, small letter) pairs side by side; `upper_even` tells
// whether the capitals of the run sit at even code points.
struct PairRange {
    // Both ends are inclusive, and a range must hold whole pairs, since the mapping steps to c + 1
    // or c - 1 without checking the range again.
    char32_t first, last;
    bool upper_even;
};
constexpr PairRange kPairs[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true},  {0x0139, 0x0148, false},
    {0x014A, 0x0177, true},  {0x0179, 0x017E, false}, {0x01A0, 0x01A1, true},  // Ơ ơ
    {0x01AF, 0x01B0, false},                                                   // Ư ư
    {0x01CD, 0x01DC, false}, {0x01DE, 0x01EF, true},  {0x01F8, 0x021F, true},
    {0x0460, 0x0481, true},  {0x048A, 0x04BF, true},  {0x04D0, 0x04FF, true},
    {0x1E00, 0x1E95, true},  {0x1EA0, 0x1EFF, true},  // Vietnamese vowels with tone marks
};

// Blocks where capitals and small letters sit a fixed distance apart.
struct ShiftRange {
    char32_t upper_first, upper_last;
    int shift;  // small = capital + shift
};
// Ranges stop around code points that have no partner at that distance: U+00D7 is left out, so the
// multiplication sign does not turn into the division sign U+00F7.
constexpr ShiftRange kShifts[] = {
    {'A', 'Z', 32},       {0x00C0, 0x00D6, 32}, {0x00D8, 0x00DE, 32},
    {0x0391, 0x03A1, 32}, {0x03A3, 0x03AB, 32}, {0x0388, 0x038A, 37},
    {0x038E, 0x038F, 63}, {0x0410, 0x042F, 32}, {0x0400, 0x040F, 80},
};

// Single letters outside the regular blocks.
struct Single {
    char32_t upper, lower;
};
constexpr Single kSingles[] = {
    {0x0178, 0x00FF},
    {0x0386, 0x03AC},
    {0x038C, 0x03CC},
    {0x1E9E, 0x00DF},
};

}  // namespace

// Needs pos < text.size(), as the first byte is read unchecked. Each path moves pos by at least
// one byte, which is what ends the callers' loops. Example: E1 BA A7 starts with cp = 1, becomes
// 0x7A after BA and 0x1EA7 after A7.
char32_t TextUtil::next(std::string_view text, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    size_t need = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        need = 1, cp = b0 & 0x1F, min = 0x80;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        need = 2, cp = b0 & 0x0F, min = 0x800;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        need = 3, cp = b0 & 0x07, min = 0x10000;
    else {
        // Stray continuation bytes, C0 and C1 (which could only start overlong forms) and F5 and
        // above cannot begin a character, so each is a broken piece of its own.
        ++pos;
        return kReplacement;
    }
    size_t i = pos + 1;
    for (size_t k = 0; k < need; ++k, ++i) {
        if (i >= text.size() || !is_continuation(byte(i))) {
            // For E1 BA 41 this leaves pos on 41: the caller gets one U+FFFD and then a normal
            // 'A'.
            pos = i;  // the broken piece ends before the byte that broke it
            return kReplacement;
        }
        char32_t next_cp = (cp << 6) | (byte(i) & 0x3F);
        // Reject overlong forms, surrogates and values past U+10FFFF as soon
        // as the second byte shows them, so the offending byte is not eaten.
        if (k == 0) {
            bool bad = (b0 == 0xE0 && byte(i) < 0xA0) || (b0 == 0xED && byte(i) > 0x9F) ||
                       (b0 == 0xF0 && byte(i) < 0x90) || (b0 == 0xF4 && byte(i) > 0x8F);
            if (bad) {
                // Only the lead byte is consumed. The rejected second byte is read afresh, so E0
                // 80 80 yields three replacements.
                pos = pos + 1;
                return kReplacement;
            }
        }
        cp = next_cp;
    }
    pos = i;
    return cp < min ? kReplacement : cp;
}

std::u32string TextUtil::decode(std::string_view text) {
    std::u32string out;
    for (size_t pos = 0; pos < text.size();) out += next(text, pos);
    return out;
}

std::string TextUtil::encode(char32_t c) {
    // Surrogates and values past U+10FFFF have no UTF-8 form; they become U+FFFD, so the result is
    // never empty.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Example: U+0110 has 4 above its low six bits and 0x10 in them, giving C4 90.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string TextUtil::encode(std::u32string_view code_points) {
    std::string out;
    out.reserve(code_points.size());
    for (char32_t c : code_points) out += encode(c);
    return out;
}

bool TextUtil::is_valid(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        size_t before = pos;
        if (next(text, pos) == kReplacement) {
            // A real U+FFFD in the text is three valid bytes.
            if (pos - before != 3 || text.substr(before, 3) != "\xEF\xBF\xBD") return false;
        }
    }
    return true;
}

std::string TextUtil::sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        size_t before = pos;
        char32_t c = next(text, pos);
        // A genuine U+FFFD takes this branch too and comes out the same. Other characters are
        // copied as their original bytes.
        if (c == kReplacement)
            out += "\xEF\xBF\xBD";
        else
            out.append(text.substr(before, pos - before));
    }
    return out;
}

size_t TextUtil::length(std::string_view text) {
    size_t n = 0;
    for (size_t pos = 0; pos < text.size(); ++n) next(text, pos);
    return n;
}

std::string TextUtil::substr(std::string_view text, size_t start, size_t count) {
    size_t pos = 0;
    // A start past the end leaves pos at text.size(), and the result is empty. The slice copies
    // source bytes, so malformed pieces inside it stay as they were.
    for (size_t i = 0; i < start && pos < text.size(); ++i) next(text, pos);
    size_t begin = pos;
    for (size_t i = 0; i < count && pos < text.size(); ++i) next(text, pos);
    return std::string(text.substr(begin, pos - begin));
}

char32_t TextUtil::to_upper(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if (c == 0x0131) return 'I';     // dotless i
    if (c == 0x017F) return 'S';     // long s
    // Subtracting 32 would land on U+03A2, which the shift table leaves out. Lowering the result
    // gives U+03C3, not the final form.
    if (c == 0x03C2) return 0x03A3;  // final sigma
    // Must come before the kSingles loop, whose last entry would turn it into U+1E9E. That entry
    // serves to_lower() only.
    if (c == 0x00DF) return c;       // sharp s has no single capital in common use
    for (const Single& s : kSingles) {
        if (c == s.lower) return s.upper;
    }
    for (const ShiftRange& r : kShifts) {
        char32_t lo = static_cast<char32_t>(r.upper_first + r.shift);
        char32_t hi = static_cast<char32_t>(r.upper_last + r.shift);
        if (c >= lo && c <= hi) return static_cast<char32_t>(c - r.shift);
    }
    for (const PairRange& p : kPairs) {
        if (c < p.first || c > p.last) continue;
        // Parity tells the two halves apart: U+1EA1 is odd in an upper_even run, so it is small
        // and maps to U+1EA0; U+01B0 is even in a run with odd capitals and maps to U+01AF.
        bool capital = ((c % 2) == 0) == p.upper_even;
        return capital ? c : c - 1;
    }
    return c;
}

char32_t TextUtil::to_lower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c == 0x0130) return 'i';  // capital I with dot
    for (const Single& s : kSingles) {
        if (c == s.upper) return s.lower;
    }
    for (const ShiftRange& r : kShifts) {
        if (c >= r.upper_first && c <= r.upper_last) return static_cast<char32_t>(c + r.shift);
    }
    for (const PairRange& p : kPairs) {
        if (c < p.first || c > p.last) continue;
        bool capital = ((c % 2) == 0) == p.upper_even;
        return capital ? c + 1 : c;
    }
    return c;
}

std::string TextUtil::upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The byte length may change: dotless i takes two bytes and its capital one. Malformed pieces
    // come out as U+FFFD.
    for (size_t pos = 0; pos < text.size();) out += encode(to_upper(next(text, pos)));
    return out;
}

std::string TextUtil::lower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) out += encode(to_lower(next(text, pos)));
    return out;
}

}  // namespace engine
