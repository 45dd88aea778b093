#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/GraphicsSurface.h"
#include "engine/platform/SdlSubsystem.h"
#include "engine/platform/WindowPlacement.h"

union SDL_Event;
struct SDL_Window;

namespace rv {

struct WindowSettings {
    std::string title = "Ravelin";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    // SDL's "offscreen" video driver: renders with EGL and no display at all.
    bool offscreen = false;
    // The size and place remembered from the last run (WindowPlacement's
    // form); one that cannot be read or fits no display leaves the default.
    std::string remembered;
};

class Window;

struct WindowOpenResult {
    std::unique_ptr<Window> window;
    std::string error;       // why there is no window
    bool noDisplay = false;  // the machine has no display to show a window on
};

// An SDL window with an OpenGL ES 3.0 context, the API Android devices have.
class Window : public GraphicsSurface {
  public:
    static WindowOpenResult Open(const WindowSettings& settings);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 DrawableSize() const override;
    glm::ivec2 LogicalSize() const override;
    void Present() override;
    bool IsOffscreen() const override { return m_offscreen; }
    float DisplayDpi() const override;
    bool IsHandheld() const override;
    bool TakeDamage() override { return std::exchange(m_damaged, false); }

    // The window's size and place on the desktop, to remember; none while
    // full screen, minimised or offscreen, which are not the player's choice of place.
    std::optional<WindowRect> Placement() const;

    void SetFullscreen(bool on);
    bool IsFullscreen() const { return m_fullscreen; }
    // F11 and Alt+Enter switch between window and full screen.
    void HandleEvent(const SDL_Event& event);

    // The picture in the title bar and task switcher (RGBA, rows from the top).
    void SetIcon(int width, int height, const unsigned char* rgba);

    const std::string& VideoDriver() const { return m_driver; }
    const std::string& GlRenderer() const { return m_glRenderer; }
    SDL_Window* Native() const { return m_window; }

    // Only Open makes windows; the key keeps the constructor to it.
    class Key {
        friend class Window;
        Key() = default;
    };
    explicit Window(Key) {}

  private:
    std::unique_ptr<SdlSubsystem> m_video;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_offscreen = false;
    bool m_damaged = false;
    bool m_fullscreen = false;
    std::string m_driver;
    std::string m_glRenderer;
};

}  // namespace rv
