/*
 * Checks case mapping, slicing and repair of UTF-8 text. TextUtil works on code points rather than
 * bytes, so lengths and positions count letters even where one takes several bytes. Malformed
 * input is accepted and each broken piece becomes one U+FFFD mark, a rule the other functions
 * share.
 */
#include "engine/core/text_util.hpp"

#include <gtest/gtest.h>

namespace {
using engine::TextUtil;

// Every Vietnamese letter that carries a mark, small and capital, in the same order.
constexpr std::string_view kSmall = "àáảãạăằắẳẵặâầấẩẫậèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵđ";
constexpr std::string_view kCapital = "ÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬÈÉẺẼẸÊỀẾỂỄỆÌÍỈĨỊÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢÙÚỦŨỤƯỪỨỬỮỰỲÝỶỸỴĐ";

TEST(TextUtil, VietnameseCaseMapping) {
    EXPECT_EQ(TextUtil::upper("Thần thoại"), "THẦN THOẠI");
    EXPECT_EQ(TextUtil::lower("BÌNH MÁU"), "bình máu");
    // 17 forms of a, 11 of e, 5 of i, 17 of o, 11 of u, 5 of y, and đ make 67. A letter stored as
    // base plus separate mark would raise the count.
    EXPECT_EQ(TextUtil::length(kSmall), 67u);
    EXPECT_EQ(TextUtil::length(kCapital), 67u);
    EXPECT_EQ(TextUtil::upper(kSmall), kCapital);
    EXPECT_EQ(TextUtil::lower(kCapital), kSmall);
    EXPECT_EQ(TextUtil::upper(kCapital), kCapital);  // capitals stay
    EXPECT_EQ(TextUtil::lower(kSmall), kSmall);
}

TEST(TextUtil, OtherScriptsAndLettersWithoutAPair) {
    struct Case {
        std::string_view small, capital;
    };
    // Each code point maps to a single code point, so ß stays as it is instead of becoming SS, and
    // signs and digits pass through.
    const Case cases[] = {
        {"straße ÿ", "STRAßE Ÿ"}, {"ĺľŀł ńňŋ źżž", "ĹĽĿŁ ŃŇŊ ŹŻŽ"}, {"ǎǐǒǔǜ", "ǍǏǑǓǛ"},
        {"αβγ άέώ", "ΑΒΓ ΆΈΏ"},   {"привет ёж", "ПРИВЕТ ЁЖ"},       {"1 + 2 = 3 ✓", "1 + 2 = 3 ✓"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.small));
        EXPECT_EQ(TextUtil::upper(c.small), c.capital);
    }
    EXPECT_EQ(TextUtil::lower("ΑΒΓ ΆΈΏ"), "αβγ άέώ");
    // Sigma has two small forms that share this capital, so upper followed by lower can't always
    // restore the text.
    EXPECT_EQ(TextUtil::upper("ς"), "Σ");
    EXPECT_EQ(TextUtil::to_upper(0x0138), 0x0138u);  // kra has no capital
    EXPECT_EQ(TextUtil::to_lower(0x00D7), 0x00D7u);  // the multiplication sign is no letter
}

TEST(TextUtil, LengthAndSlicesCountCodePoints) {
    EXPECT_EQ(TextUtil::length(""), 0u);
    EXPECT_EQ(TextUtil::length("Bình máu"), 8u);
    EXPECT_EQ(TextUtil::substr("Bình máu", 0, 4), "Bình");
    EXPECT_EQ(TextUtil::substr("Bình máu", 5), "máu");
    // A count past the end is cut to what is left, and a start past the end gives an empty string.
    EXPECT_EQ(TextUtil::substr("Bình máu", 7, 100), "u");
    EXPECT_EQ(TextUtil::substr("Bình máu", 20), "");
    EXPECT_EQ(TextUtil::decode("aĐ😀"), (std::u32string{U'a', 0x0110, 0x1F600}));
    EXPECT_EQ(TextUtil::encode(std::u32string{U'a', 0x0110, 0x1F600}), "aĐ😀");
    // Surrogates can't be written in UTF-8, so the replacement mark is written instead.
    EXPECT_EQ(TextUtil::encode(char32_t{0xD800}), "\xEF\xBF\xBD");
}

TEST(TextUtil, MalformedBytesAreReplaced) {
    struct Case {
        std::string_view in, out;
        size_t length;
    };
    // The literals are split because b is a hex digit and would be read as part of the \xFF
    // escape. A cut-off but well-started sequence gives one mark: E1 BB before x becomes one mark
    // and x, length 2. Bytes that can't start or continue a letter give one mark each, so C0 AF
    // gives 2.
    const Case cases[] = {
        {"ok", "ok", 2},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b",
         3},                          // byte that never starts a letter
        {"\xC3", "\xEF\xBF\xBD", 1},  // cut off at the end
        {"\xE1\xBB"
         "x",
         "\xEF\xBF\xBD"
         "x",
         2},                                          // cut off in the middle: one mark
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", 2},  // overlong '/'
        {"\xE0\x80\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 3},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 3},                  // a surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 4},  // past U+10FFFF
        {"\x80"
         "đ",
         "\xEF\xBF\xBD"
         "đ",
         2},
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD", 1},  // a real replacement mark stays valid
    };
    for (const Case& c : cases) {
        // Prints the bytes in escaped form, so a failure message stays readable.
        SCOPED_TRACE(testing::PrintToString(std::string(c.in)));
        EXPECT_EQ(TextUtil::sanitize(c.in), c.out);
        EXPECT_EQ(TextUtil::length(c.in), c.length);
        // Text counts as valid exactly when sanitize leaves it unchanged.
        EXPECT_EQ(TextUtil::is_valid(c.in), c.in == c.out);
        EXPECT_TRUE(TextUtil::is_valid(TextUtil::sanitize(c.in)));
    }
    EXPECT_EQ(TextUtil::upper("\xFF"
                              "đ"),
              "\xEF\xBF\xBD"
              "Đ");
}

}  // namespace
