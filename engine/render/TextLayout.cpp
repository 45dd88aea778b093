/*
 * Turns UTF-8 text into glyph rectangles placed relative to a box. LayoutText decodes the text to
 * code points, has BreakLines cut them into ranges with measured widths, then walks each range
 * with a pen to place the glyphs that have ink. Measuring and placing add up the same advances and
 * kerning from the same GlyphCache, and the two must stay in step or centred and right-aligned
 * lines would drift from their measured width.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace rv {

// The lead byte gives the number of continuation bytes, and each of those adds six bits: C3 A9
// becomes (3 << 6) | 0x29 = 0xE9.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xe0) == 0xc0) {
            cp = c & 0x1f;
            extra = 1;
        } else if ((c & 0xf0) == 0xe0) {
            cp = c & 0x0f;
            extra = 2;
        } else if ((c & 0xf8) == 0xf0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        bool good = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) {
                good = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        }
        // Only the lead byte is skipped, so the bytes after it are read afresh and a valid
        // character behind a cut sequence survives: E2 82 41 gives U+FFFD, U+FFFD, 'A'.
        if (!good) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

namespace {

struct Line {
    size_t begin, end;  // code point range, without the break
    float width;
};

// A glyph the cache cannot supply adds no advance, but its kerning still counts, just as in
// LayoutText.
float Advance(GlyphCache& glyphs, const TextStyle& s, char32_t prev, char32_t cp) {
    const Glyph* g = glyphs.Get(s.pixelSize, s.bold, cp);
    return (g ? g->advance : 0.0f) + glyphs.Kerning(s.pixelSize, s.bold, prev, cp);
}

float MeasureRange(GlyphCache& glyphs, const TextStyle& s, const std::u32string& t, size_t b, size_t e) {
    float w = 0.0f;
    // The first code point of a range has no predecessor (0), so kerning never reaches across a
    // line break.
    for (size_t i = b; i < e; ++i) w += Advance(glyphs, s, i > b ? t[i - 1] : 0, t[i]);
    return w;
}

std::vector<Line> BreakLines(GlyphCache& glyphs, const TextStyle& s, const std::u32string& t,
                             float maxWidth) {
    std::vector<Line> lines;
    size_t lineStart = 0;
    // The bound is inclusive so that a closing newline yields an empty last line: "a\n" gives the
    // ranges 0-1 and 2-2. It also means there is at least one line.
    while (lineStart <= t.size()) {
        size_t hardEnd = t.find(U'\n', lineStart);
        if (hardEnd == std::u32string::npos) hardEnd = t.size();
        if (!s.wrap || maxWidth <= 0.0f) {
            lines.push_back({lineStart, hardEnd, MeasureRange(glyphs, s, t, lineStart, hardEnd)});
        } else {
            // Greedy: take words while they fit; a word wider than the box gets a line of its own.
            size_t begin = lineStart;
            while (true) {
                size_t end = begin, lastFit = begin;
                float width = 0.0f;
                while (end < hardEnd) {
                    size_t wordEnd = end;
                    while (wordEnd < hardEnd && t[wordEnd] == U' ') ++wordEnd;
                    while (wordEnd < hardEnd && t[wordEnd] != U' ') ++wordEnd;
                    // Measured again from the line's start, so kerning around the spaces is
                    // counted. With glyphs and spaces 10 wide and a box of 50, "aa bb cc" measures
                    // 20, 50, then 80: the first line takes "aa bb" and the second "cc".
                    const float w = MeasureRange(glyphs, s, t, begin, wordEnd);
                    if (w > maxWidth && lastFit > begin) break;
                    lastFit = wordEnd;
                    width = w;
                    end = wordEnd;
                    if (w > maxWidth) break;
                }
                // Reached only for an empty paragraph, since otherwise the first word is taken
                // whatever its width.
                if (lastFit == begin) lastFit = hardEnd;
                lines.push_back({begin, lastFit, width});
                // Spaces at a wrap belong to neither line; those that open a paragraph are kept
                // and measured with its first word.
                begin = lastFit;
                while (begin < hardEnd && t[begin] == U' ') ++begin;
                if (begin >= hardEnd) break;
            }
        }
        lineStart = hardEnd + 1;
    }
    return lines;
}

}  // namespace

TextLayoutResult LayoutText(GlyphCache& glyphs, std::string_view text, const TextStyle& style,
                            glm::vec2 box) {
    TextLayoutResult result;
    if (!glyphs.ok() || text.empty()) return result;
    const std::u32string t = DecodeUtf8(text);
    const FontMetrics metrics = glyphs.Metrics(style.pixelSize, style.bold);
    // A whole-pixel line step keeps the spacing between lines even.
    const float lineHeight = std::round(metrics.lineHeight * style.lineSpacing);
    const std::vector<Line> lines = BreakLines(glyphs, style, t, box.x);
    result.lines = static_cast<int>(lines.size());
    // The block is as tall as its lines, the last one without its leading.
    const float blockHeight = lineHeight * (lines.size() - 1) + (metrics.ascent - metrics.descent);
    float top = 0.0f;
    if (style.vertical == TextVAlign::Middle) top = std::round((box.y - blockHeight) * 0.5f);
    if (style.vertical == TextVAlign::Bottom) top = box.y - blockHeight;
    float widest = 0.0f;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        widest = std::max(widest, line.width);
        float x = 0.0f;
        // A line wider than the box gets a negative start and overhangs both sides equally: 120 in
        // a box of 100 starts at -10.
        if (style.horizontal == TextHAlign::Centre) x = std::round((box.x - line.width) * 0.5f);
        if (style.horizontal == TextHAlign::Right) x = box.x - line.width;
        const float y = top + lineHeight * li;
        for (size_t i = line.begin; i < line.end; ++i) {
            const char32_t prev = i > line.begin ? t[i - 1] : 0;
            x += glyphs.Kerning(style.pixelSize, style.bold, prev, t[i]);
            const Glyph* g = glyphs.Get(style.pixelSize, style.bold, t[i]);
            if (!g) continue;
            // Only the drawn position is rounded; the pen keeps its fraction, so rounding errors
            // do not add up along the line. Glyphs without ink, such as spaces, just move the pen.
            if (g->hasInk)
                result.glyphs.push_back({{std::round(x) + g->offset.x, y + g->offset.y}, g->size, g->region});
            x += g->advance;
        }
    }
    result.size = {widest, blockHeight};
    return result;
}

}  // namespace rv
