#pragma once
#include <SDL.h>

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/ControlSet.h"
#include "engine/input/PointerSink.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Subsystem.h"

namespace rv {

class TouchControl;

// The window the controls live in: its size in pixels and how many pixels
// make an inch, so touch controls can be sized for thumbs.
struct ScreenMetrics {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
};

// The touch-input rig: named buttons and axes (ControlNames.h) fed by the
// keyboard, the mouse, gamepads and on-screen touch controls, read by the
// game once per frame.
//
// The platform passes every SDL event to HandleEvent as it polls them, before
// the frame's PollInput phase; PollInput then closes the frame's input, and
// the readers show that frame until the next one. A World drives PollInput
// in the order subsystems were added, so the platform's event pump must come
// before the rig if it pumps in its own PollInput.
//
// Touches go first to the touch controls (each finger belongs to the control
// it landed on until it lifts); touches on no control, and the mouse while
// the pointer is free, go to the pointer sink (the widgets). While the
// pointer is locked the mouse looks and fires instead.
class InputRig : public Subsystem {
public:
    InputRig();
    ~InputRig() override;
    InputRig(const InputRig&) = delete;
    InputRig& operator=(const InputRig&) = delete;

    // Returns true when the event was input the rig used.
    bool HandleEvent(const SDL_Event& event);
    void PollInput(World& world) override;
    // Ends a frame of input without a world (tools and tests).
    void EndFrame(float seconds);

    // Reading, as the game does every frame.
    bool GetButton(std::string_view name) const { return m_controls.Held(name); }
    bool GetButtonDown(std::string_view name) const { return m_controls.Pressed(name); }
    bool GetButtonUp(std::string_view name) const { return m_controls.Released(name); }
    float GetAxis(std::string_view name) const { return m_controls.Axis(name); }
    // The device back key (Escape) was released in this frame.
    bool BackKeyReleased() const;
    // Raw keys by key code, for anything the named controls do not cover.
    bool GetKey(SDL_Keycode key) const { return m_keysHeld.count(key) > 0; }
    bool GetKeyDown(SDL_Keycode key) const { return m_keysDown.count(key) > 0; }
    bool GetKeyUp(SDL_Keycode key) const { return m_keysUp.count(key) > 0; }

    // Direct feeding, for scripts such as the autoplay bot (use sources of
    // SourceKind::Script) and for the touch controls.
    ControlSet& Controls() { return m_controls; }
    const ControlSet& Controls() const { return m_controls; }

    // Pointer lock and visibility. Locked: the pointer is hidden, held in the
    // window, and its motion looks around. Menus release and show it.
    void SetPointerLocked(bool locked);
    bool IsPointerLocked() const { return m_pointerLocked; }
    void SetPointerVisible(bool visible);
    bool IsPointerVisible() const { return m_pointerVisible; }

    // Look scales (see ControlNames.h for the defaults).
    float mouseLookPerPixel = 0.1f;
    float stickLookPerSecond = 150.0f;
    float stickDeadZone = 0.2f;

    // Screen size and density; updated from window events when a window exists.
    void SetScreen(const ScreenMetrics& metrics) { m_screen = metrics; }
    const ScreenMetrics& Screen() const { return m_screen; }

    // Touch controls register while enabled.
    void Register(TouchControl& control);
    void Unregister(TouchControl& control);
    // Where touches on no control and the free mouse go (the widgets); may be null.
    void SetPointerSink(PointerSink* sink) { m_sink = sink; }

    // Fingers down, on a control or on the widgets.
    size_t FingersDown() const { return m_fingers.size(); }

private:
    struct Finger {
        InputSource source;
        Ref<TouchControl> control;  // empty: the finger belongs to the pointer sink
        bool toSink = false;
        glm::vec2 last{0.0f};
    };
    using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;

    void OnKey(const SDL_KeyboardEvent& key);
    void OnMouseMotion(const SDL_MouseMotionEvent& motion);
    void OnMouseButton(const SDL_MouseButtonEvent& button);
    void OnMouseWheel(const SDL_MouseWheelEvent& wheel);
    void OnWindow(const SDL_WindowEvent& window);
    void OnPadAxis(const SDL_ControllerAxisEvent& axis);
    void OnPadButton(const SDL_ControllerButtonEvent& button);
    void OnPadAdded(int deviceIndex);
    void OnPadRemoved(SDL_JoystickID instance);
    void ApplyStick(SDL_JoystickID pad, bool left);
    void PointerDown(FingerKey key, glm::vec2 at);
    void PointerMoved(FingerKey key, glm::vec2 at);
    void PointerUp(FingerKey key, glm::vec2 at, bool cancelled);
    TouchControl* ControlAt(glm::vec2 at) const;
    void ReleaseDesktopInput();
    void ReleaseAll();
    void ApplyPointerState() const;

    ControlSet m_controls;
    ScreenMetrics m_screen;
    bool m_pointerLocked = false;
    bool m_pointerVisible = true;
    PointerSink* m_sink = nullptr;
    std::vector<Ref<TouchControl>> m_touchControls;
    std::map<FingerKey, Finger> m_fingers;
    uint32_t m_nextFinger = 1;

    struct Pad {
        SDL_GameController* controller = nullptr;  // opened here; null for pads we only hear about
        float axes[SDL_CONTROLLER_AXIS_MAX] = {};
        bool zoomHeld = false, fireHeld = false;
        bool moveHeld[4] = {};  // left, right, forward, back from the stick
    };
    std::map<SDL_JoystickID, Pad> m_pads;

    std::set<SDL_Keycode> m_keysHeld, m_keysDown, m_keysUp, m_keysDownSoFar, m_keysUpSoFar;
};

}  // namespace rv
