/*
 * Converts between UTF-8 bytes and code points in one forward pass each way. Decoding reads the
 * length of a sequence from its lead byte, then folds in the continuation bytes. A bad sequence
 * yields one U+FFFD and a step of a single byte, so decoding picks up again at the next usable
 * lead byte. Encoding chooses one to four bytes by the size of the code point.
 */
#include "engine/render/utf8.hpp"

namespace engine {

std::u32string Utf8::decode(std::string_view text) {
    std::u32string out;
    // Each pass of the loop uses up at least one byte, so this is the most it can yield.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = byte;
        if (byte >= 0x80) {
            if ((byte & 0xE0) == 0xC0) {
                extra = 1;
                cp = byte & 0x1F;
            } else if ((byte & 0xF0) == 0xE0) {
                extra = 2;
                cp = byte & 0x0F;
            } else if ((byte & 0xF8) == 0xF0) {
                extra = 3;
                cp = byte & 0x07;
            } else {
                // A stray continuation byte (10xxxxxx), or 0xF8 and above, cannot start a
                // sequence.
                extra = -1;
            }
        }
        // Must come before the loop below reads ahead: with extra = 2 at i = 3 of 5 bytes, 5 >= 5
        // means the sequence is cut short.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string Utf8::encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // U+00E9 becomes C3 A9: the upper bits go into the lead byte, the low six into the
            // second.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine
