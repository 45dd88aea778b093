/*
 * Covers the way from bytes to placed glyphs: UTF-8 decoding, the glyph cache, and the layout that
 * wraps and aligns text in a box. Expected positions are derived from measured sizes or from the
 * box itself, so they do not depend on exact font metrics. Layout tests share one fixture and are
 * skipped where no font can be loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/TextLayout.h"

namespace rv {
namespace {

TEST(Utf8, DecodesCodePointsAndReplacesMalformedBytes) {
    struct Case {
        const char* text;
        std::u32string expected;
    };
    // In the last case 0xE2 promises two more bytes, but 0x28 is not a continuation: the lead byte
    // is replaced, 0x28 is read again as "(", and the stray 0xA1 is replaced in turn. A hex escape
    // swallows every hex digit after it, so the character following one here is never such a
    // digit.
    const Case cases[] = {
        {"Kills", U"Kills"},
        {"caf\xc3\xa9", U"caf\u00e9"},
        {"\xe2\x82\xac 5", U"\u20ac 5"},
        {"\xf0\x9f\x98\x80", U"\U0001F600"},
        {"a\xffz", U"a\ufffdz"},             // a byte that starts nothing
        {"\xc3", U"\ufffd"},                 // cut short at the end
        {"\xe2\x28\xa1", U"\ufffd(\ufffd"},  // a broken continuation
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
}

struct TextFixture : ::testing::Test {
    // Declared before the cache, which is built on it and must be destroyed first.
    TextureAtlas atlas{1024};
    GlyphCache glyphs{atlas};
    void SetUp() override {
        if (!glyphs.ok()) GTEST_SKIP() << "no fonts: " << glyphs.error();
    }
    TextLayoutResult Layout(const char* text, TextStyle style, glm::vec2 box) {
        return LayoutText(glyphs, text, style, box);
    }
};

TEST_F(TextFixture, WrapsAtSpacesToStayInsideTheBox) {
    TextStyle style;
    style.pixelSize = 20;
    const auto oneLine = Layout("Mission complete, soldier", style, {1000, 100});
    EXPECT_EQ(oneLine.lines, 1);
    // Four fifths of the measured width cannot hold the whole sentence but leaves enough for two
    // lines, whatever the font.
    const auto wrapped = Layout("Mission complete, soldier", style, {oneLine.size.x * 0.8f, 100});
    EXPECT_EQ(wrapped.lines, 2);
    for (const auto& g : wrapped.glyphs) EXPECT_LE(g.topLeft.x + g.size.x, oneLine.size.x * 0.8f + 2.0f);
    EXPECT_EQ(Layout("one\ntwo\nthree", style, {1000, 100}).lines, 3);
    // A word wider than the box gets a line of its own rather than being lost.
    const auto word = Layout("Supercalifragilistic", style, {30, 100});
    EXPECT_EQ(word.lines, 1);
    // One glyph for each of the 20 letters, so nothing was cut at the box edge.
    EXPECT_EQ(word.glyphs.size(), 20u);
}

TEST_F(TextFixture, AlignsWithinTheBox) {
    TextStyle style;
    style.pixelSize = 24;
    style.horizontal = TextHAlign::Centre;
    style.vertical = TextVAlign::Middle;
    const glm::vec2 box(400, 200);
    const auto r = Layout("HEADSHOT", style, box);
    // The limits start inside out, so the first glyph sets all four.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const auto& g : r.glyphs) {
        left = std::min(left, g.topLeft.x);
        right = std::max(right, g.topLeft.x + g.size.x);
        top = std::min(top, g.topLeft.y);
        bottom = std::max(bottom, g.topLeft.y + g.size.y);
    }
    EXPECT_NEAR((left + right) * 0.5f, 200.0f, 3.0f);
    // The looser limit allows for measuring the ink of capitals, which need not sit in the exact
    // middle of their line.
    EXPECT_NEAR((top + bottom) * 0.5f, 100.0f, 6.0f);
    style.horizontal = TextHAlign::Right;
    const auto right2 = Layout("HEADSHOT", style, box);
    EXPECT_NEAR(right2.glyphs.back().topLeft.x + right2.glyphs.back().size.x, 400.0f, 3.0f);
}

TEST_F(TextFixture, BiggerTextHasBiggerGlyphsAndSpacesHaveNoInk) {
    TextStyle small, big;
    small.pixelSize = 14;
    big.pixelSize = 42;
    const auto a = Layout("A B", small, {1000, 100});
    const auto b = Layout("A B", big, {1000, 100});
    // Three characters give two glyphs: the space only moves the pen.
    ASSERT_EQ(a.glyphs.size(), 2u);
    ASSERT_EQ(b.glyphs.size(), 2u);
    // 42 over 14 pixels gives the expected ratio of 3.
    EXPECT_NEAR(b.glyphs[0].size.y / a.glyphs[0].size.y, 3.0f, 0.5f);
    EXPECT_GT(b.size.x, a.size.x * 2.5f);
}

TEST_F(TextFixture, GlyphsAreCachedAndUnknownOnesFallBack) {
    const Glyph* a = glyphs.Get(20, false, U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, glyphs.Get(20, false, U'A'));
    // The flag is part of the cache key, so the same letter and size give a separate entry.
    EXPECT_NE(a, glyphs.Get(20, true, U'A'));
    const Glyph* missing = glyphs.Get(20, false, 0x10FFF0);  // private use, not in DejaVu
    ASSERT_NE(missing, nullptr);
    // Drawn as the empty box, so a name in a script the font lacks keeps its shape.
    EXPECT_EQ(missing->advance, glyphs.Get(20, false, U'\u25A1')->advance);
    // Advances stand in for identity, so the box and the question mark must differ in width for
    // the check above to mean anything.
    EXPECT_NE(missing->advance, glyphs.Get(20, false, U'?')->advance);
    // Latin, Greek and Cyrillic are the font's own.
    for (char32_t c : {U'\u00E9', U'\u03A9', U'\u0416'})
        EXPECT_NE(glyphs.Get(20, false, c)->advance, glyphs.Get(20, false, U'\u25A1')->advance) << int(c);
}

}  // namespace
}  // namespace rv
