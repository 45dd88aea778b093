#pragma once
#include <memory>
#include <string>
#include <thread>

#include "app/CommandLine.h"

namespace rv {
class EventPump;
class InputRig;
class PictureRegistry;
class Renderer;
class Window;
class World;
}  // namespace rv

namespace game {
class GameWorldBuilder;
}

namespace rv::app {

// What the player sees and touches: the picture registry and the widget
// layer (every run), and for a run that shows itself the window, its event
// pump feeding the input rig, and the renderer.
//
// The choice: --headless keeps to the null side (no window, no events, no
// drawing). Otherwise a window is opened; on a machine without a display the
// run says so once and goes on headless, except that a run asked for a
// screenshot draws offscreen instead (SDL's offscreen driver, Mesa's
// software renderer). A driver without OpenGL ES 3 is reported the same way.
class Presentation {
  public:
    // Takes the builder's picture, widget and display steps.
    static std::unique_ptr<Presentation> Open(const Options& options, game::GameWorldBuilder& builder,
                                              World& world);
    Presentation() = default;
    ~Presentation();

    // Stores the window's place, then writes the screenshot when one was asked for. False (after one line on
    // stderr) when none could be written.
    bool Finish(const Options& options);

    // After a frame was put on screen (or the loop has run a while without
    // one): starts what the first frame need not wait for.
    void FrameShown();

    bool Shows() const { return m_renderer != nullptr; }
    // A window was wanted but the machine has no display.
    bool NoDisplay() const { return m_noDisplay; }
    Window* GetWindow() const { return m_window.get(); }
    Renderer* GetRenderer() const { return m_renderer; }

  private:
    // `pictureMaker` makes the first screen's pictures meanwhile; it is joined
    // as soon as the window is open, before anything else reads the registry.
    bool OpenWindow(const Options& options, game::GameWorldBuilder& builder, World& world,
                    std::jthread& pictureMaker);
    // Stores the window's size and place for the next start, unless this run
    // asked for a size of its own.
    void RememberPlace();

    // The window outlives the world's renderer: the Application keeps this
    // object longer than the world.
    std::unique_ptr<Window> m_window;
    Renderer* m_renderer = nullptr;  // owned by the world
    EventPump* m_pump = nullptr;     // owned by the world
    InputRig* m_rig = nullptr;       // owned by the world; set until its devices start
    PictureRegistry* m_pictures = nullptr;
    std::string m_noFrameReason = "the run was headless";
    bool m_noDisplay = false;
    bool m_remembersPlace = false;
};

}  // namespace rv::app
