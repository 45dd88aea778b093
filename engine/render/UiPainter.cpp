/*
 * Gives widget code a drawing interface that looks up pictures by name, lays out text and applies
 * the current opacity before passing the work to the batch. The opacity stack is the painter's own
 * state, while clips are kept by the batch. Opacity is applied as each item is drawn, so a later
 * push or pop leaves earlier items alone.
 */
#include "engine/render/UiPainter.h"

#include <algorithm>

namespace rv {

// Batch, atlas and glyph cache are held by reference and must outlive the painter.
UiPainter::UiPainter(UiBatch& batch, PictureAtlas& pictures, GlyphCache& glyphs, glm::ivec2 screen)
    : m_batch(batch), m_pictures(pictures), m_glyphs(glyphs), m_screen(screen) {}

bool UiPainter::Picture(glm::vec4 rect, std::string_view name, glm::vec4 colour, float borderScale,
                        const PictureFill* fill, bool keepAspect, bool sliced) {
    const AtlasPicture* picture = m_pictures.Get(name);
    // True only means the name was found; an empty rectangle or a fill of zero still draws
    // nothing.
    if (!picture) return false;
    m_batch.Picture(rect, *picture, Faded(colour), borderScale, fill, keepAspect, sliced);
    return true;
}

void UiPainter::Rect(glm::vec4 rect, glm::vec4 colour, const PictureFill* fill) {
    if (fill) {
        m_batch.Picture(rect, m_pictures.White(), Faded(colour), 1.0f, fill, false, false);
        return;
    }
    m_batch.Quad(rect, m_pictures.White().region, Faded(colour));
}

glm::vec2 UiPainter::Text(glm::vec4 rect, std::string_view text, const TextStyle& style, glm::vec4 colour,
                          std::optional<glm::vec4> shadow, std::optional<glm::vec4> outline) {
    const TextLayoutResult layout = LayoutText(m_glyphs, text, style, {rect.z, rect.w});
    std::optional<glm::vec4> fadedShadow;
    if (shadow) fadedShadow = Faded(*shadow);
    std::optional<glm::vec4> fadedOutline;
    if (outline) fadedOutline = Faded(*outline);
    // Shadow and outline share one offset, never under a pixel: size 28 gives 2, size 10 gives 1.
    m_batch.Text(layout, {rect.x, rect.y}, Faded(colour), fadedShadow,
                 std::max(1.0f, style.pixelSize / 14.0f), fadedOutline);
    return layout.size;
}

glm::vec2 UiPainter::MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
    return LayoutText(m_glyphs, text, style, {maxWidth, 0.0f}).size;
}

void UiPainter::PushOpacity(float opacity) {
    // Stores the product with the level outside, so 0.5 inside 0.5 draws at 0.25 and a pop brings
    // back the exact earlier value.
    m_opacity.push_back(Opacity() * std::clamp(opacity, 0.0f, 1.0f));
}

void UiPainter::PopOpacity() {
    if (!m_opacity.empty()) m_opacity.pop_back();
}

}  // namespace rv
