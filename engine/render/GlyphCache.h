#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/TextureAtlas.h"

typedef struct _TTF_Font TTF_Font;

namespace rv {

struct Glyph {
    bool hasInk = false;
    AtlasRegion region;
    glm::vec2 offset{0.0f};  // ink's top left from (pen x, line top)
    glm::vec2 size{0.0f};    // ink size in pixels
    float advance = 0.0f;
};

struct FontMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;  // negative: below the baseline
    float lineHeight = 0.0f;
};

// Glyphs rendered with SDL_ttf at the pixel sizes the screen asks for, kept
// in the shared atlas. The face is DejaVu Sans (regular and bold).
class GlyphCache {
  public:
    explicit GlyphCache(TextureAtlas& atlas, std::string fontFolder = "/usr/share/fonts/truetype/dejavu");
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // False when SDL_ttf or the font files are missing; text is then not drawn.
    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }

    // Null for a glyph the font cannot draw (after trying '?').
    const Glyph* Get(int pixelSize, bool bold, char32_t codepoint);
    FontMetrics Metrics(int pixelSize, bool bold);
    float Kerning(int pixelSize, bool bold, char32_t previous, char32_t codepoint);

    static constexpr int kMinPixelSize = 6;
    static constexpr int kMaxPixelSize = 200;

  private:
    TTF_Font* Font(int pixelSize, bool bold);

    TextureAtlas& m_atlas;
    std::string m_folder;
    bool m_ok = false;
    bool m_ttfStarted = false;
    std::string m_error;
    std::map<std::pair<int, bool>, TTF_Font*> m_fonts;
    std::map<std::tuple<int, bool, char32_t>, Glyph> m_glyphs;
};

}  // namespace rv
