#pragma once
#include <glm/vec2.hpp>

namespace rv {

// Where the renderer's frames go: a window on a display or an offscreen
// surface. Its OpenGL ES context is current on the main thread for as long
// as the surface lives.
class GraphicsSurface {
  public:
    virtual ~GraphicsSurface() = default;
    // Size in pixels; larger than LogicalSize on high-DPI screens.
    virtual glm::ivec2 DrawableSize() const = 0;
    // Size in the window system's units (what mouse and touch positions use).
    virtual glm::ivec2 LogicalSize() const = 0;
    virtual void Present() = 0;
    virtual bool IsOffscreen() const = 0;
    // Dots per inch of the screen, for controls sized in physical units.
    virtual float DisplayDpi() const = 0;
    // A phone or tablet rather than a desktop window.
    virtual bool IsHandheld() const { return false; }
    // True once after the window system lost what was shown (exposed,
    // resized), so the next frame is drawn even if nothing changed.
    virtual bool TakeDamage() { return false; }
};

}  // namespace rv
