#pragma once
#include <SDL.h>

#include <glm/vec2.hpp>
#include <map>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "engine/input/Bindings.h"
#include "engine/input/ControlSet.h"
#include "engine/runtime/Subsystem.h"

namespace rv {

class UISystem;
class World;

// The touch-input rig: named buttons and axes (ControlNames.h) fed by the
// keyboard, the mouse, gamepads and the on-screen touch controls, read by the
// game once per frame.
//
// The platform's event pump passes every SDL event to HandleEvent during the
// input poll. Touches, and the mouse while the pointer is free, become
// pointer events of the world's UISystem, which hands each finger to the
// widget it landed on: the touch controls are such widgets, and they feed
// the named controls. The frame's input is closed in the pointer-events
// phase, right after the widgets have had their pointers and before any
// OnFrame, so a touch on the fire button reads as "Fire" in the same frame
// as a click or a key does. While the pointer is locked the mouse looks and
// fires instead.
class InputRig : public Subsystem {
  public:
    // `world` gives the rig the UISystem for pointers and text; without one
    // (tools, tests of the devices alone) pointers go nowhere.
    explicit InputRig(World* world = nullptr);
    ~InputRig() override;
    InputRig(const InputRig&) = delete;
    InputRig& operator=(const InputRig&) = delete;

    // Returns true when the event was input the rig used.
    bool HandleEvent(const SDL_Event& event);
    // Starts SDL's game-controller support, so pads plugged in now or later
    // are heard (SDL announces the ones already there at the next event
    // pump). Headless runs leave it off. False, with one log line, when SDL
    // cannot start it.
    bool EnableGamepads();
    // Opens the device's gyroscope (phones) through SDL's sensor API, and
    // tells the pads, open or opened later, to send theirs where SDL can read
    // it. Their turn arrives as "Gyro Look X/Y". Only with a window (headless
    // runs have no devices); false when the device has no gyroscope.
    bool EnableSensors();
    // The phone's own vibration (SDL_Haptic), for Rumble. Desktop rumble
    // goes to the pads only.
    bool EnableDeviceHaptics();
    void PointerEvents(World& world) override;
    // Closes a frame of input that lasted `seconds`; PointerEvents does it
    // for a world. For tools and tests without one.
    void EndFrame(float seconds);

    // Reading, as the game does every frame.
    bool IsHeld(std::string_view name) const { return m_controls.Held(name); }
    bool WasPressed(std::string_view name) const { return m_controls.Pressed(name); }
    bool WasReleased(std::string_view name) const { return m_controls.Released(name); }
    float AxisValue(std::string_view name) const { return m_controls.Axis(name); }
    // The device back key (Escape, Android's back button, a gamepad's Back)
    // was released in this frame. Escape while a text field is being edited
    // only ends the edit.
    bool BackKeyReleased() const;
    // Raw keys by key code, for anything the named controls do not cover.
    bool IsKeyHeld(SDL_Keycode key) const { return m_keysHeld.count(key) > 0; }
    bool WasKeyPressed(SDL_Keycode key) const { return m_keysDown.count(key) > 0; }
    bool WasKeyReleased(SDL_Keycode key) const { return m_keysUp.count(key) > 0; }

    // The scancode of the key pressed in this frame that plays or could
    // (the last one when several were), for a screen that asks the player
    // for a key; Escape and the phone's back key never count.
    SDL_Scancode KeyPressedThisFrame() const { return m_scancodeDown; }

    // The keys and what they hold: DefaultKeyBindings() until the game sets
    // the player's own. Keys held under the old table are let go.
    void SetKeyBindings(std::vector<KeyBinding> keys);
    std::span<const KeyBinding> KeyBindings() const { return m_keyBindings; }

    // Direct feeding: the touch controls, and scripts such as the autoplay
    // bot (with sources of SourceKind::Script).
    ControlSet& Controls() { return m_controls; }
    const ControlSet& Controls() const { return m_controls; }

    // Pointer lock and visibility. Locked: the pointer is hidden, kept in the
    // window, and its motion looks around. Menus release and show it.
    void SetPointerLocked(bool locked);
    bool IsPointerLocked() const { return m_pointerLocked; }
    void SetPointerVisible(bool visible);
    bool IsPointerVisible() const { return m_pointerVisible; }
    // The mouse as one finger: the pointer is never locked and stays in
    // sight, and the left button presses and drags the touch controls and
    // the widgets as a finger does, so the touch game can be played on a
    // desktop. A lock asked for meanwhile takes effect when it ends.
    void SetMouseAsFinger(bool on);
    bool MouseAsFinger() const { return m_mouseAsFinger; }

    // Look scales (see ControlNames.h for what the defaults mean).
    float mouseLookPerPixel = 0.1f;
    float stickLookPerSecond = 150.0f;
    float stickDeadZone = 0.2f;

    // The window in SDL's window coordinates (what mouse events use); kept
    // from window events. The widgets may work in drawable pixels of another
    // size (high-density screens); pointers are scaled across.
    void SetWindowSize(glm::ivec2 size) { m_windowSize = size; }
    glm::ivec2 WindowSize() const { return m_windowSize; }

    size_t FingersDown() const { return m_fingers.size(); }

    // What the player plays with, as far as the touch controls care: the
    // touch screen, a gamepad (a button, or a stick or trigger pushed well
    // off rest) or the keyboard and mouse (a key that plays, or the locked
    // mouse looking, firing or turning its wheel). The next touch makes it
    // the touch screen again.
    enum class Device { Touch, Gamepad, KeyboardMouse };
    Device DeviceInUse() const { return m_device; }
    bool GamepadInUse() const { return m_device == Device::Gamepad; }
    bool KeyboardMouseInUse() const { return m_device == Device::KeyboardMouse; }
    // A finger has touched the screen in this run: it has one.
    bool TouchSeen() const { return m_touchSeen; }

    // A short buzz: every open pad rumbles (SDL_GameControllerRumble) and the
    // phone vibrates when its haptics are open. strength 0..1.
    void Rumble(float strength, uint32_t milliseconds);
    int RumblesSent() const { return m_rumbles; }

    // Gyro degrees per radian turned, on top of the look scales; the yaw
    // and pitch of the device follow the screen held sideways.
    float gyroDegreesPerRadian = 57.29578f;
    // Turning slower than this (radians per second) is taken as a steady hand.
    float gyroRestRate = 0.02f;

  private:
    using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;
    struct Finger {
        int pointer;
        glm::vec2 at;  // widget space
    };

    void OnKey(const SDL_KeyboardEvent& key);
    void OnMouseMotion(const SDL_MouseMotionEvent& motion);
    void OnMouseButton(const SDL_MouseButtonEvent& button);
    void OnMouseWheel(const SDL_MouseWheelEvent& wheel);
    void OnFinger(const SDL_TouchFingerEvent& finger);
    void OnWindow(const SDL_WindowEvent& window);
    void OnText(const SDL_TextInputEvent& text);
    void OnPadAxis(const SDL_ControllerAxisEvent& axis);
    void OnPadButton(const SDL_ControllerButtonEvent& button);
    void OnPadAdded(int deviceIndex);
    void OnPadRemoved(SDL_JoystickID instance);
    void ApplyStick(SDL_JoystickID pad, bool left);
    void OnSensor(const SDL_SensorEvent& sensor);
    void OnPadSensor(const SDL_ControllerSensorEvent& sensor);
    void ApplyGyro(InputSource source, float yawRight, float pitchUp);
    UISystem* Ui();
    glm::vec2 MouseToWidgets(int x, int y);
    void CancelMousePointer();
    void ReleaseDesktopInput();
    void ReleaseAll();
    void ApplyPointerState() const;
    void ApplyLock();

    World* m_world;
    bool m_gamepadsEnabled = false;
    const UISystem* m_listenedUi = nullptr;  // told about text fields
    ControlSet m_controls;
    ButtonHandle m_deviceBack;
    glm::ivec2 m_windowSize{0, 0};  // unknown until a window says
    bool m_pointerLocked = false;   // in effect
    bool m_lockWanted = false;
    bool m_mouseAsFinger = false;
    bool m_pointerVisible = true;
    bool m_mousePressed = false;   // the free mouse is pressed on the widgets
    glm::vec2 m_mouseAt{0.0f};     // widget space
    bool m_escapeToField = false;  // this Escape press belongs to a text field
    std::map<FingerKey, Finger> m_fingers;
    int m_nextPointer = 1;

    struct Pad {
        SDL_GameController* controller = nullptr;  // opened here; null for pads only heard about
        float axes[SDL_CONTROLLER_AXIS_MAX] = {};
        bool zoomHeld = false, fireHeld = false;
    };
    std::map<SDL_JoystickID, Pad> m_pads;
    Device m_device = Device::Touch;
    bool m_touchSeen = false;
    bool m_sensorsEnabled = false;
    std::vector<SDL_Sensor*> m_sensors;
    SDL_Haptic* m_haptic = nullptr;
    int m_rumbles = 0;

    std::vector<KeyBinding> m_keyBindings;
    SDL_Scancode m_scancodeDown = SDL_SCANCODE_UNKNOWN, m_scancodeDownSoFar = SDL_SCANCODE_UNKNOWN;
    std::set<SDL_Keycode> m_keysHeld, m_keysDown, m_keysUp, m_keysDownSoFar, m_keysUpSoFar;
};

}  // namespace rv
