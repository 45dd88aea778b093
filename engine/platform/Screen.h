#pragma once
#include <glm/vec2.hpp>

#include "engine/runtime/Subsystem.h"

namespace rv {

class GraphicsSurface;

// The size of the screen the game is shown on, for the canvas layout and
// the touch controls. It follows a surface when it has one, read at every
// input poll; headless runs keep a fixed size so layouts come out the same
// on every machine.
class Screen : public Subsystem {
  public:
    explicit Screen(glm::ivec2 pixelSize = {1280, 720}, float dpi = 96.0f);

    void Follow(const GraphicsSurface* surface);
    void PollInput(World&) override { Refresh(); }
    void Refresh();

    // Pixels the picture is drawn in (more than points on high-DPI screens).
    glm::ivec2 PixelSize() const { return m_pixels; }
    // The window system's units, which mouse and touch positions use.
    glm::ivec2 LogicalSize() const { return m_logical; }
    float Dpi() const { return m_dpi; }
    // Pixels per logical unit, 2 on a typical high-DPI laptop.
    float PixelsPerPoint() const;

  private:
    const GraphicsSurface* m_surface = nullptr;
    glm::ivec2 m_pixels;
    glm::ivec2 m_logical;
    float m_dpi;
};

}  // namespace rv
