#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/GlyphCache.h"

namespace rv {

enum class TextHAlign { Left, Centre, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    int pixelSize = 20;
    bool bold = false;
    TextHAlign horizontal = TextHAlign::Left;
    TextVAlign vertical = TextVAlign::Top;
    bool wrap = true;          // break lines at spaces to stay inside the box width
    float lineSpacing = 1.0f;  // times the font's line height
};

struct PlacedGlyph {
    glm::vec2 topLeft{0.0f};  // pixels from the box's top left
    glm::vec2 size{0.0f};
    AtlasRegion region;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 size{0.0f};  // of the laid-out block
    int lines = 0;
};

// UTF-8 to code points; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Places the glyphs of `text` in a box of `box` pixels: lines broken at
// newlines and, with wrap, at spaces; aligned as the style says. Text that
// does not fit runs over the box rather than being lost.
TextLayoutResult LayoutText(GlyphCache& glyphs, std::string_view text, const TextStyle& style, glm::vec2 box);

}  // namespace rv
