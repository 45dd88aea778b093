/*
 * Opens an SDL window with an OpenGL ES 3 context, then answers for its size, density, placement
 * and full-screen state. Open chooses the video driver, starts SDL video, creates window and
 * context, and builds the Window object last, so a failure returns an error text and no object.
 * From then on the object owns all three and releases them in reverse order. HandleEvent raises
 * the damage flag that TakeDamage reads and clears, and its keys go through SetFullscreen, which
 * keeps m_fullscreen in step with SDL.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/GraphicsDrivers.h"
#include "engine/runtime/Log.h"

namespace rv {
namespace {

// A null name counts as a real display, so an unset SDL_VIDEODRIVER can be passed straight in.
bool IsDisplaylessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

std::vector<WindowRect> DisplayBounds() {
    std::vector<WindowRect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        // A display whose bounds cannot be read is left out. With an empty list nothing fits, and
        // PlaceOf falls back to the centred window.
        if (SDL_GetDisplayBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
    }
    return displays;
}

// The remembered place when it still fits a display, else the asked size, centred.
WindowRect PlaceOf(const WindowSettings& settings) {
    const WindowRect centred{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height};
    // Offscreen there is no desktop to match against, so a remembered place is passed over without
    // a warning.
    if (settings.remembered.empty() || settings.offscreen) return centred;
    const std::string fallback =
        "; opening at " + std::to_string(settings.width) + "x" + std::to_string(settings.height);
    const std::optional<WindowRect> stored = WindowPlacement::Parse(settings.remembered);
    if (!stored) {
        Log::Warning("the remembered window place '" + settings.remembered + "' cannot be read" + fallback);
        return centred;
    }
    if (!WindowPlacement::Fits(*stored, DisplayBounds())) {
        Log::Warning("the remembered window place " + settings.remembered + " fits no display" + fallback);
        return centred;
    }
    return *stored;
}

// The window and its OpenGL ES 3 context, or nothing with the reason in `error`.
SDL_GLContext OpenGlWindow(const WindowSettings& settings, SDL_Window*& window, std::string& error) {
    // SDL keeps these attributes between calls and reads them while creating the window and the
    // context, so they are cleared and set before either exists.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // High-DPI screens draw at their real resolution: the renderer and the
    // widgets' scale take the drawable size, not the window's points.
    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const WindowRect rect = PlaceOf(settings);
    window = SDL_CreateWindow(settings.title.c_str(), rect.x, rect.y, rect.width, rect.height, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        // The error text is taken before this call, which could replace it. Clearing the caller's
        // pointer matters because a retry shuts video down and starts again with the same
        // variable.
        SDL_DestroyWindow(window);
        window = nullptr;
        return context;
    }
    KeepGraphicsDriversLoaded();
    return context;
}

}  // namespace

WindowOpenResult Window::Open(const WindowSettings& settings) {
    WindowOpenResult result;
    // SDL falls back to its offscreen driver by itself when no display
    // answers; that must read as "no display" unless offscreen was asked for.
    const bool askedDisplayless = settings.offscreen || IsDisplaylessDriver(SDL_getenv("SDL_VIDEODRIVER"));
#if defined(__linux__) && !defined(__ANDROID__)
    // Without either variable no desktop display can answer; asking SDL
    // anyway only makes the Wayland probe complain on stderr.
    if (!askedDisplayless && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        result.error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        result.noDisplay = true;
        return result;
    }
#endif
    // The hint outlives this call, so an ordinary open has to undo what an earlier offscreen one
    // set. Override priority makes the setting win over the SDL_VIDEODRIVER variable.
    if (settings.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    // An OpenGL ES context comes through EGL, as on a phone; on X11 that also
    // spares the probe context GLX makes first. A driver without EGL gets GLX.
    // SDL reads the choice when its video starts, so a retry starts it again.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Held by a smart pointer so that each early return below also ends SDL video.
    std::unique_ptr<SdlSubsystem> video;
    const char* driver = nullptr;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string eglError;
    // At most two passes: the first asks for EGL, the second for GLX. Only a failed context on x11
    // earns the second; on wayland, say, the loop ends after one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
        if (!video->ok()) {
            result.error = "no display: " + video->error();
            // noDisplay marks only the failures to reach a display. A context or version failure
            // leaves it false, so the caller can tell the two apart.
            result.noDisplay = true;
            return result;
        }
        driver = SDL_GetCurrentVideoDriver();
        if (!askedDisplayless && IsDisplaylessDriver(driver)) {
            result.error = "no display to open a window on";
            result.noDisplay = true;
            return result;
        }
        context = OpenGlWindow(settings, window, result.error);
        // The hint is read back because an environment variable outranks SDL_SetHint. If it
        // already turned EGL off, a second pass would only repeat the first.
        const bool throughEgl = driver && std::strcmp(driver, "x11") == 0 &&
                                SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
        if (context || !throughEgl || attempt > 0) break;
        // Saved because the second pass writes its own reason into result.error; if both fail, the
        // message carries both.
        eglError = result.error;
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        // Ended before the loop makes the next one. Assigning over it would build the new
        // subsystem while the old still lived, and SDL, which counts its starts, would not start
        // video afresh.
        video.reset();
    }
    if (!context) {
        if (!eglError.empty()) result.error += " (through EGL: " + eglError + ")";
        return result;
    }
    // Needs a current context, which SDL_GL_CreateContext leaves behind. "OpenGL ES 3.2" passes
    // the test below; "OpenGL ES 2.0" and a desktop "4.6" do not.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::strstr(version, "OpenGL ES 3") == nullptr) {
        result.error =
            std::string("the driver offers ") + (version ? version : "no OpenGL") + ", not OpenGL ES 3";
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        return result;
    }
    // Acts on the current context. The result is not checked, so a driver that refuses the
    // interval still gives a window.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);

    auto w = std::make_unique<Window>(Key{});
    w->m_video = std::move(video);
    w->m_window = window;
    w->m_context = context;
    // Judged by the driver in use, not by the settings: SDL_VIDEODRIVER=dummy also makes the
    // window count as offscreen.
    w->m_offscreen = IsDisplaylessDriver(driver);
    w->m_fullscreen = settings.fullscreen;
    w->m_driver = driver ? driver : "";
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    w->m_glRenderer = std::string(version) + " on " + (renderer ? renderer : "?");
    result.window = std::move(w);
    return result;
}

// The context goes before its window. m_video is a member, destroyed after this body, so SDL video
// is still running for both calls.
Window::~Window() {
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) SDL_DestroyWindow(m_window);
}

// In pixels, where LogicalSize is in window units: at a scale of 2, a 1280x720 window draws at
// 2560x1440.
glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::LogicalSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    return {w, h};
}

void Window::Present() {
    SDL_GL_SwapWindow(m_window);
}

float Window::DisplayDpi() const {
    float ddpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(m_window);
    // Uses the diagonal density. An unknown display, a failed query or a value of 1 or less all
    // lead to the fallback.
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 1.0f) return ddpi;
    return 96.0f;  // what desktop systems assume when the screen does not say
}

bool Window::IsHandheld() const {
    const std::string platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

std::optional<WindowRect> Window::Placement() const {
    if (m_offscreen || m_fullscreen) return std::nullopt;
    // Asks SDL as well as m_fullscreen, which knows only of switches made through this class. The
    // full-screen bit is also part of SDL's desktop full-screen flag, so one mask catches both
    // modes.
    if (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) return std::nullopt;
    WindowRect rect;
    SDL_GetWindowPosition(m_window, &rect.x, &rect.y);
    SDL_GetWindowSize(m_window, &rect.width, &rect.height);
    return rect;
}

void Window::SetFullscreen(bool on) {
    if (on == m_fullscreen) return;
    // m_fullscreen changes only when SDL reports success, so after a failure the next key press
    // asks for the same switch again.
    if (SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        m_fullscreen = on;
    else
        Log::Warning(std::string("full screen switch failed: ") + SDL_GetError());
}

void Window::SetIcon(int width, int height, const unsigned char* rgba) {
    // The surface borrows the caller's pixels, tightly packed at width * 4 bytes a row, and only
    // reads them despite the cast. SDL keeps its own copy of the icon, so neither surface nor
    // pixels need outlive this call.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba), width, height,
                                                           32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(m_window, icon);
    SDL_FreeSurface(icon);
}

void Window::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
         event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         event.window.event == SDL_WINDOWEVENT_RESTORED))
        m_damaged = true;
    // Key repeats are dropped, otherwise holding F11 would flip the mode back and forth.
    if (event.type != SDL_KEYDOWN || event.key.repeat) return;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)))
        SetFullscreen(!m_fullscreen);
}

}  // namespace rv
