/*
 * Caches a surface's sizes and DPI so that readers need no window. Follow reads the DPI once while
 * Refresh rereads both sizes, and the surface is borrowed, so it must outlive its use here.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/GraphicsSurface.h"

namespace rv {

Screen::Screen(glm::ivec2 pixelSize, float dpi) : m_pixels(pixelSize), m_logical(pixelSize), m_dpi(dpi) {}

void Screen::Follow(const GraphicsSurface* surface) {
    m_surface = surface;
    if (m_surface) m_dpi = m_surface->DisplayDpi();
    Refresh();
}

void Screen::Refresh() {
    if (!m_surface) return;
    const glm::ivec2 drawable = m_surface->DrawableSize();
    const glm::ivec2 logical = m_surface->LogicalSize();
    // A minimised window reports nothing; keep the last real size.
    if (drawable.x > 0 && drawable.y > 0) m_pixels = drawable;
    if (logical.x > 0 && logical.y > 0) m_logical = logical;
}

float Screen::PixelsPerPoint() const {
    // A picture 2880 pixels wide over 1440 units gives 2.
    return m_logical.x > 0 ? static_cast<float>(m_pixels.x) / static_cast<float>(m_logical.x) : 1.0f;
}

}  // namespace rv
