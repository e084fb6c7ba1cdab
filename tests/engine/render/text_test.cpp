/*
 * Checks text from glyph lookup through line layout to drawn pixels. The Font tests need no GL
 * context; the TextRenderTest ones start inside a frame that the fixture has already begun on a
 * black 64 x 64 target, so they draw straight away. Those that look at pixels end the frame with
 * finish() and find the glyph by colour thresholds, since its exact place depends on the font.
 */
#include <gtest/gtest.h>

#include "engine/core/text_util.hpp"
#include "engine/render/font.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace engine::test {
namespace {

// Hands on a null font as it is, so each caller asserts on it before use.
FontPtr font_or_skip() {
    return Font::default_font();
}

TEST(Font, EveryShownCharacterHasAGlyph) {
    FontPtr font = font_or_skip();
    ASSERT_NE(font, nullptr) << "no font of the chain is installed (scripts/setup)";
    const char* samples[] = {
        "☾☀➜★✦•—《》◆✔×①②③",
        "àáảãạăằắẳẵặâầấẩẫậèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵđ",
        "ÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬÈÉẺẼẸÊỀẾỂỄỆÌÍỈĨỊÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢÙÚỦŨỤƯỪỨỬỮỰỲÝỶỸỴĐ",
    };
    for (const char* sample : samples) {
        for (char32_t cp : TextUtil::decode(sample)) {
            EXPECT_TRUE(font->has_glyph(cp)) << "no glyph for U+" << std::hex << static_cast<uint32_t>(cp);
            const Glyph& g = font->glyph(cp, 16, 0);
            // A face may claim a character and still yield nothing to draw, so the glyph's texture
            // is checked as well.
            EXPECT_TRUE(g.found && g.slot.texture)
                << "empty picture for U+" << std::hex << static_cast<uint32_t>(cp);
        }
    }
    // The main font alone lacks the double angle brackets: the chain supplies them.
    EXPECT_GT(font->face_for(U'《'), 0);
    // A private-use code point shows that has_glyph can also answer no.
    EXPECT_FALSE(font->has_glyph(U'\U0010FFFD'));
}

TEST(Font, WrapsAtWordsAndBreaksLongWords) {
    FontPtr font = font_or_skip();
    ASSERT_NE(font, nullptr);
    TextStyle style;
    style.size = 14;
    style.wrap = true;
    float word = font->text_width(U"Kiếm", 14);
    // Two words and a space fit in 2.5 word widths, three words do not. Four words therefore fill
    // two lines, and the newline forces the third.
    style.box_width = word * 2.5f;
    auto lines = font->layout("Kiếm Kiếm Kiếm Kiếm\nKhiên", style);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(TextUtil::encode(lines[0].text), "Kiếm Kiếm");
    EXPECT_EQ(TextUtil::encode(lines[2].text), "Khiên");
    for (const auto& line : lines) EXPECT_LE(line.width, style.box_width);

    // With no space to break at, the word itself has to be split.
    style.box_width = word * 0.5f;
    auto broken = font->layout("Kiếm", style);
    EXPECT_GE(broken.size(), 2u);

    Vector2 size = font->measure("a\nb", style.size);
    EXPECT_FLOAT_EQ(size.y, 2 * font->line_height(14));
    style.wrap = false;
    style.line_spacing = 3;
    // Two lines have one gap between them, so the spacing of 3 counts once.
    EXPECT_FLOAT_EQ(font->measure("a\nb", style).y, 2 * font->line_height(14) + 3);
}

using TextRenderTest = RenderFixture;

TEST_F(TextRenderTest, OutlinedTextHasOutlinePixelsAroundTheFill) {
    FontPtr font = font_or_skip();
    ASSERT_NE(font, nullptr);
    TextStyle style;
    style.size = 32;
    style.color = Color(1, 1, 1);
    style.outline_size = 3;
    style.outline_color = Color(1, 0, 0);
    Canvas canvas(*renderer_);
    canvas.draw_text(*font, {8, 8}, "I", style);
    Image out = finish();
    keep(out, "outlined_text");
    int white = 0, red = 0;
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            auto p = out.rgba8(x, y);
            // Blended edge pixels with green from 60 to 200 count as neither fill nor outline.
            if (p[0] > 200 && p[1] > 200) ++white;
            if (p[0] > 200 && p[1] < 60) ++red;
        }
    }
    EXPECT_GT(white, 20);
    EXPECT_GT(red, 20);
    // Left of the stem, on its middle row, the outline comes before the fill.
    int row = -1;
    // Stops after the topmost row with fill and goes 8 rows down, into the stem: fill starting at
    // row 12 gives row 20.
    for (int y = 0; y < out.height() && row < 0; ++y)
        for (int x = 0; x < out.width(); ++x)
            if (out.rgba8(x, y)[1] > 200) row = y + 8;
    ASSERT_GE(row, 0);
    int first_red = -1, first_white = -1;
    for (int x = 0; x < out.width(); ++x) {
        auto p = out.rgba8(x, row);
        if (first_red < 0 && p[0] > 200 && p[1] < 60) first_red = x;
        if (first_white < 0 && p[1] > 200) first_white = x;
    }
    // Without this check a missing outline, left at -1, would pass the comparison below.
    EXPECT_GE(first_red, 0);
    EXPECT_LT(first_red, first_white);
}

TEST_F(TextRenderTest, DropShadowFallsBehindAtItsOffset) {
    FontPtr font = font_or_skip();
    ASSERT_NE(font, nullptr);
    TextStyle style;
    style.size = 24;
    style.shadow_color = Color(0, 0, 1);
    style.shadow_offset = {4, 4};
    Canvas canvas(*renderer_);
    canvas.draw_text(*font, {10, 10}, "■", style);
    Image out = finish();
    keep(out, "shadowed_text");
    int left = out.width(), right = -1, top = out.height(), bottom = -1;
    // Only the fill has red in it; the blue shadow and black background stay out of the bounds.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (out.rgba8(x, y)[0] > 200)
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
    ASSERT_GT(right - left, 6);
    int mid_x = (left + right) / 2, mid_y = (top + bottom) / 2;
    EXPECT_TRUE(pixel_near(out, mid_x, mid_y, Color::white(), 20)) << "the fill is drawn over its shadow";
    // The shadow's box is the fill's moved by 4 both ways. A fill spanning x 12 to 24 has its
    // shadow at 16 to 28, so x 26 shows shadow alone.
    EXPECT_TRUE(pixel_near(out, right + 2, mid_y + 4, Color(0, 0, 1), 20));
    EXPECT_TRUE(pixel_near(out, mid_x + 4, bottom + 2, Color(0, 0, 1), 20));
    EXPECT_TRUE(pixel_near(out, left - 2, mid_y, Color::black(), 20)) << "nothing before the glyph";
}

TEST_F(TextRenderTest, ChangingTextReusesTheAtlas) {
    FontPtr font = font_or_skip();
    ASSERT_NE(font, nullptr);
    TextStyle style;
    Canvas canvas(*renderer_);
    canvas.draw_text(*font, {0, 0}, "0123456789", style);
    int pages = font->atlas().page_count();
    // The numbers run from 0 to 1813 and use only digits already drawn at this size, so no new
    // glyph needs room in the atlas.
    for (int i = 0; i < 50; ++i) canvas.draw_text(*font, {0, 20}, std::to_string(i * 37), style);
    // Sends the batched text out so that draw_calls is complete while the frame is still open.
    renderer_->flush();
    EXPECT_EQ(font->atlas().page_count(), pages);
    EXPECT_EQ(renderer_->stats().draw_calls, 1);
}

TEST_F(TextRenderTest, CentredTextSitsInTheMiddleOfItsBox) {
    FontPtr font = font_or_skip();
    ASSERT_NE(font, nullptr);
    TextStyle style;
    style.size = 20;
    style.align = HAlign::center;
    style.box_width = 64;
    Canvas canvas(*renderer_);
    canvas.draw_text(*font, {0, 10}, "■", style);
    Image out = finish();
    int left = out.width(), right = -1;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (out.rgba8(x, y)[0] > 128) left = std::min(left, x), right = std::max(right, x);
    // With nothing drawn, left 64 and right -1 would average 31.5 and pass as centred.
    ASSERT_GE(right, 0);
    // The tolerance leaves room for uneven space around the glyph and for rounding to whole
    // pixels.
    EXPECT_NEAR((left + right) / 2.0, 32.0, 2.5);
}

}  // namespace
}  // namespace engine::test
