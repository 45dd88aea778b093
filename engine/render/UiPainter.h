#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/GlyphCache.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiBatch.h"

namespace rv {

// What widget drawing code draws with: pictures by name, text, solid
// rectangles, nested clips and opacity, all in screen pixels, all landing
// in one UiBatch in the order drawn.
class UiPainter {
  public:
    UiPainter(UiBatch& batch, PictureAtlas& pictures, GlyphCache& glyphs, glm::ivec2 screen);

    glm::ivec2 Screen() const { return m_screen; }

    // False when the picture is unknown (nothing is drawn).
    bool Picture(glm::vec4 rect, std::string_view name, glm::vec4 colour = glm::vec4(1.0f),
                 float borderScale = 1.0f, const PictureFill* fill = nullptr, bool keepAspect = false,
                 bool sliced = true);
    // A solid rectangle; with a fill, only that part of it.
    void Rect(glm::vec4 rect, glm::vec4 colour, const PictureFill* fill = nullptr);
    // Text in a box; returns the laid-out block's size in pixels.
    glm::vec2 Text(glm::vec4 rect, std::string_view text, const TextStyle& style, glm::vec4 colour,
                   std::optional<glm::vec4> shadow = std::nullopt,
                   std::optional<glm::vec4> outline = std::nullopt);
    glm::vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 0.0f);

    void PushClip(glm::vec4 rect) { m_batch.PushClip(rect); }
    void PopClip() { m_batch.PopClip(); }
    // Everything drawn until the matching pop is this much more transparent.
    void PushOpacity(float opacity);
    void PopOpacity();
    float Opacity() const { return m_opacity.empty() ? 1.0f : m_opacity.back(); }

    UiBatch& Batch() { return m_batch; }
    GlyphCache& Glyphs() { return m_glyphs; }

  private:
    glm::vec4 Faded(glm::vec4 c) const { return {c.r, c.g, c.b, c.a * Opacity()}; }

    UiBatch& m_batch;
    PictureAtlas& m_pictures;
    GlyphCache& m_glyphs;
    glm::ivec2 m_screen;
    std::vector<float> m_opacity;
};

}  // namespace rv
