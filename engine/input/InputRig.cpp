#include "engine/input/InputRig.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Bindings.h"
#include "engine/input/ControlNames.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UISystem.h"

namespace rv {

namespace c = controls;

namespace {

constexpr float kWheelPerNotch = 0.1f;
constexpr float kStickHoldThreshold = 0.5f;
constexpr float kTriggerOn = 0.5f, kTriggerOff = 0.35f;

InputSource KeySource(SDL_Scancode key) {
    return MakeSource(SourceKind::Key, 0, static_cast<uint32_t>(key));
}
InputSource MouseSource(uint8_t button) {
    return MakeSource(SourceKind::MouseButton, 0, button);
}
InputSource PadSource(SDL_JoystickID pad, uint32_t code) {
    return MakeSource(SourceKind::Gamepad, static_cast<uint32_t>(pad), code);
}
constexpr uint32_t kAxisCode = 0x100;  // pad axes after pad buttons

bool IsDesktopSource(InputSource s) {
    const SourceKind k = KindOf(s);
    return k == SourceKind::Key || k == SourceKind::MouseButton || k == SourceKind::MouseWheel;
}

}  // namespace

InputRig::InputRig(World* world)
    : m_world(world), m_keyBindings(DefaultKeyBindings().begin(), DefaultKeyBindings().end()) {
    m_deviceBack = m_controls.HandleOfButton(c::DeviceBack);
}

void InputRig::SetKeyBindings(std::vector<KeyBinding> keys) {
    // A key held now would otherwise stay held under an action it no longer has.
    m_controls.ReleaseIf([](InputSource s) { return KindOf(s) == SourceKind::Key; });
    m_keysHeld.clear();
    m_keyBindings = std::move(keys);
}

InputRig::~InputRig() {
    for (auto& [id, pad] : m_pads)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
    if (m_gamepadsEnabled) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    for (SDL_Sensor* sensor : m_sensors) SDL_SensorClose(sensor);
    if (m_sensorsEnabled) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    if (m_haptic) {
        SDL_HapticClose(m_haptic);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

bool InputRig::EnableSensors() {
    // Headless runs have no devices to read; a gyro streams only once asked for.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    if (!m_sensorsEnabled) {
        if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) {
            Log::Info(std::string("No motion sensors: ") + SDL_GetError());
            return false;
        }
        m_sensorsEnabled = true;
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO)
                if (SDL_Sensor* sensor = SDL_SensorOpen(i)) m_sensors.push_back(sensor);
        for (auto& [id, pad] : m_pads)
            if (pad.controller && SDL_GameControllerHasSensor(pad.controller, SDL_SENSOR_GYRO))
                SDL_GameControllerSetSensorEnabled(pad.controller, SDL_SENSOR_GYRO, SDL_TRUE);
    }
    return !m_sensors.empty();
}

bool InputRig::EnableDeviceHaptics() {
    if (m_haptic) return true;
    // On a desktop the haptic devices are the pads, which rumble already.
    const std::string_view platform = SDL_GetPlatform();
    if (platform != "Android" && platform != "iOS") return false;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
    if (SDL_NumHaptics() > 0) m_haptic = SDL_HapticOpen(0);
    if (m_haptic && SDL_HapticRumbleInit(m_haptic) != 0) {
        SDL_HapticClose(m_haptic);
        m_haptic = nullptr;
    }
    if (!m_haptic) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return m_haptic != nullptr;
}

void InputRig::Rumble(float strength, uint32_t milliseconds) {
    strength = std::clamp(strength, 0.0f, 1.0f);
    if (strength <= 0.0f || milliseconds == 0) return;
    ++m_rumbles;
    const auto level = static_cast<Uint16>(strength * 65535.0f);
    for (auto& [id, pad] : m_pads)
        if (pad.controller) SDL_GameControllerRumble(pad.controller, level, level, milliseconds);
    if (m_haptic) SDL_HapticRumblePlay(m_haptic, strength, milliseconds);
}

bool InputRig::EnableGamepads() {
    if (m_gamepadsEnabled) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("Gamepads are not available: ") + SDL_GetError());
        return false;
    }
    m_gamepadsEnabled = true;
    return true;
}

UISystem* InputRig::Ui() {
    UISystem* ui = m_world ? m_world->GetSubsystem<UISystem>() : nullptr;
    if (ui && ui != m_listenedUi) {
        // A text field wants the keyboard: start SDL's text input, which also
        // raises the on-screen keyboard on a phone. The listener holds nothing
        // of the rig, so it may outlive it.
        m_listenedUi = ui;
        ui->onTextInputWanted.Connect([](bool wanted) {
            if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
            if (wanted)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
        });
    }
    return ui;
}

bool InputRig::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(e.key);
            return true;
        case SDL_MOUSEMOTION:
            OnMouseMotion(e.motion);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            OnMouseButton(e.button);
            return true;
        case SDL_MOUSEWHEEL:
            OnMouseWheel(e.wheel);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Touches SDL makes up from the mouse arrive as mouse events too.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            OnFinger(e.tfinger);
            return true;
        case SDL_TEXTINPUT:
            OnText(e.text);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            OnPadAxis(e.caxis);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            OnPadButton(e.cbutton);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            OnPadAdded(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            OnPadRemoved(e.cdevice.which);
            return true;
        case SDL_SENSORUPDATE:
            OnSensor(e.sensor);
            return true;
        case SDL_CONTROLLERSENSORUPDATE:
            OnPadSensor(e.csensor);
            return true;
        case SDL_WINDOWEVENT:
            OnWindow(e.window);
            return false;  // the platform wants window events too
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            ReleaseAll();
            return false;
        default:
            return false;
    }
}

void InputRig::PointerEvents(World& world) {
    // Route the pointers now, whether the UISystem's own turn in this phase
    // came before ours or comes after, so the touch controls have fed the
    // named controls before they are closed for the frame.
    if (UISystem* ui = world.GetSubsystem<UISystem>()) ui->ProcessEvents();
    EndFrame(world.GetTime().realDelta);
}

void InputRig::EndFrame(float seconds) {
    m_controls.Latch(seconds);
    m_scancodeDown = m_scancodeDownSoFar;
    m_scancodeDownSoFar = SDL_SCANCODE_UNKNOWN;
    m_keysDown = std::move(m_keysDownSoFar);
    m_keysUp = std::move(m_keysUpSoFar);
    m_keysDownSoFar.clear();
    m_keysUpSoFar.clear();
}

bool InputRig::BackKeyReleased() const {
    return m_controls.Released(m_deviceBack);
}

void InputRig::OnKey(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    const SDL_Keycode code = key.keysym.sym;
    UISystem* ui = Ui();
    if (down && ui && ui->FocusedField()) {
        // Editing keys go to the field being edited (held Backspace repeats).
        if (code == SDLK_BACKSPACE) ui->Key(UIKey::Backspace);
        if (code == SDLK_RETURN || code == SDLK_KP_ENTER) ui->Key(UIKey::Enter);
        if (code == SDLK_ESCAPE && !key.repeat) {
            ui->Key(UIKey::Escape);
            m_escapeToField = true;
        }
    }
    if (key.repeat) return;
    if (code == SDLK_ESCAPE && m_escapeToField) {
        if (!down) m_escapeToField = false;
        return;  // it ended the edit; it is not also the back key
    }
    // Letters typed into a field are not also moves and shortcuts.
    if (down && ui && ui->FocusedField()) return;
    if (down) {
        m_keysHeld.insert(code);
        m_keysDownSoFar.insert(code);
    } else if (m_keysHeld.erase(code) > 0) {
        m_keysUpSoFar.insert(code);
    }
    const SDL_Scancode scancode = key.keysym.scancode;
    if (down && code != SDLK_ESCAPE && code != SDLK_AC_BACK && scancode != SDL_SCANCODE_ESCAPE &&
        scancode != SDL_SCANCODE_AC_BACK)
        m_scancodeDownSoFar = scancode;
    const InputSource source = KeySource(scancode);
    for (const KeyBinding& b : m_keyBindings) {
        if (b.key != key.keysym.scancode) continue;
        // Only keys that play: a phone's back and volume keys are no keyboard.
        if (down && b.button != c::DeviceBack) m_device = Device::KeyboardMouse;
        m_controls.Hold(b.button, source, down);
        if (!b.axis.empty()) m_controls.SetAxis(b.axis, source, down ? b.axisValue : 0.0f);
    }
}

void InputRig::OnMouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    if (m_pointerLocked) {
        if (motion.xrel != 0 || motion.yrel != 0) m_device = Device::KeyboardMouse;
        m_controls.AddAxisDelta(c::MouseX, static_cast<float>(motion.xrel) * mouseLookPerPixel);
        m_controls.AddAxisDelta(c::MouseY, -static_cast<float>(motion.yrel) * mouseLookPerPixel);
        return;
    }
    m_mouseAt = MouseToWidgets(motion.x, motion.y);
    if (m_mousePressed)
        if (UISystem* ui = Ui()) ui->PointerMove(kMousePointerId, m_mouseAt);
}

void InputRig::OnMouseButton(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID) return;
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (m_pointerLocked) {
        std::string_view control;
        switch (button.button) {
            case SDL_BUTTON_LEFT:
                control = c::Fire;
                break;
            case SDL_BUTTON_RIGHT:
                control = c::Zoom;
                break;
            case SDL_BUTTON_MIDDLE:
                control = c::MeleeAttack;
                break;
            case SDL_BUTTON_X1:
                control = c::SelectPreviousWeapon;
                break;
            case SDL_BUTTON_X2:
                control = c::SelectNextWeapon;
                break;
            default:
                return;
        }
        m_controls.Hold(control, MouseSource(button.button), down);
        if (down) m_device = Device::KeyboardMouse;
        return;
    }
    // The free mouse is a pointer like a finger: it presses widgets, and the
    // on-screen controls too, with its left button.
    if (button.button != SDL_BUTTON_LEFT) return;
    m_mouseAt = MouseToWidgets(button.x, button.y);
    UISystem* ui = Ui();
    if (down && !m_mousePressed) {
        m_mousePressed = true;
        if (m_mouseAsFinger) m_device = Device::Touch;
        if (ui) ui->PointerDown(kMousePointerId, m_mouseAt);
    } else if (!down && m_mousePressed) {
        m_mousePressed = false;
        if (ui) ui->PointerUp(kMousePointerId, m_mouseAt);
    }
}

void InputRig::OnMouseWheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID) return;
    float notches = wheel.preciseY;
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    if (notches == 0.0f) return;
    m_controls.AddAxisDelta(c::MouseScrollWheel, notches * kWheelPerNotch);
    if (!m_pointerLocked) {
        if (UISystem* ui = Ui()) ui->Scroll(m_mouseAt, {0.0f, notches});
        return;
    }
    m_device = Device::KeyboardMouse;
    // A notch is a press and release within the frame.
    const std::string_view control = notches > 0.0f ? c::SelectNextWeapon : c::SelectPreviousWeapon;
    const InputSource source = MakeSource(SourceKind::MouseWheel, 0, notches > 0.0f ? 1 : 2);
    m_controls.Hold(control, source, true);
    m_controls.Hold(control, source, false);
}

void InputRig::OnWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m_windowSize = {std::max(window.data1, 1), std::max(window.data2, 1)};
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys let go while another window has focus never reach us.
            ReleaseDesktopInput();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            ApplyPointerState();
            break;
        default:
            break;
    }
}

void InputRig::OnPadAdded(int deviceIndex) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) || !SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    Pad& pad = m_pads[id];
    if (pad.controller && pad.controller != controller) SDL_GameControllerClose(pad.controller);
    pad.controller = controller;
    if (m_sensorsEnabled && SDL_GameControllerHasSensor(controller, SDL_SENSOR_GYRO))
        SDL_GameControllerSetSensorEnabled(controller, SDL_SENSOR_GYRO, SDL_TRUE);
}

void InputRig::ApplyGyro(InputSource source, float yawRight, float pitchUp) {
    // A hand never holds perfectly still; below the rest rate the view does not drift.
    if (std::fabs(yawRight) < gyroRestRate) yawRight = 0.0f;
    if (std::fabs(pitchUp) < gyroRestRate) pitchUp = 0.0f;
    m_controls.SetAxisRate(c::GyroLookX, source, yawRight * gyroDegreesPerRadian);
    m_controls.SetAxisRate(c::GyroLookY, source, pitchUp * gyroDegreesPerRadian);
}

void InputRig::OnSensor(const SDL_SensorEvent& sensor) {
    // Only gyroscopes are opened. SDL gives the device's rates in radians per
    // second about its axes as held upright (x right, y up, z toward the
    // eye); the game is played sideways, so the long side is the horizon.
    // Turned with its top to the left, the device's up (+y) is the screen's
    // left and its right (+x) the screen's up.
    const bool topToTheRight =
        SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED;
    const float sign = topToTheRight ? -1.0f : 1.0f;
    const float yawRight = -sensor.data[0] * sign;  // a turn about the screen's up
    const float pitchUp = -sensor.data[1] * sign;   // a tilt about the screen's right (-y)
    ApplyGyro(MakeSource(SourceKind::Sensor, static_cast<uint32_t>(sensor.which), 0), yawRight, pitchUp);
}

void InputRig::OnPadSensor(const SDL_ControllerSensorEvent& sensor) {
    if (sensor.sensor != SDL_SENSOR_GYRO) return;
    // A pad is held in front of the player: pitch about x, yaw about y
    // (a turn to the left is positive).
    ApplyGyro(PadSource(sensor.which, 0x300), -sensor.data[1], sensor.data[0]);
}

void InputRig::OnPadRemoved(SDL_JoystickID instance) {
    auto it = m_pads.find(instance);
    if (it == m_pads.end()) return;
    if (it->second.controller) SDL_GameControllerClose(it->second.controller);
    m_pads.erase(it);
    m_controls.ReleaseIf([instance](InputSource s) {
        return KindOf(s) == SourceKind::Gamepad &&
               DeviceOf(s) == (static_cast<uint32_t>(instance) & 0xFFFFFFu);
    });
}

void InputRig::OnPadAxis(const SDL_ControllerAxisEvent& axis) {
    if (axis.axis >= SDL_CONTROLLER_AXIS_MAX) return;
    Pad& pad = m_pads[axis.which];
    const float v = std::clamp(static_cast<float>(axis.value) / 32767.0f, -1.0f, 1.0f);
    // A stick resting a little off centre is not the player picking the pad up.
    if (std::fabs(v) > 0.5f) m_device = Device::Gamepad;
    pad.axes[axis.axis] = v;
    const InputSource source = PadSource(axis.which, kAxisCode + axis.axis);
    switch (axis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
        case SDL_CONTROLLER_AXIS_LEFTY:
            ApplyStick(axis.which, true);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
        case SDL_CONTROLLER_AXIS_RIGHTY:
            ApplyStick(axis.which, false);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
            const bool left = axis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
            const float t = std::max(v, 0.0f);
            m_controls.SetAxis(left ? c::XboxLTrigger : c::XboxRTrigger, source, t);
            // Pulled past half way, the triggers also hold zoom and fire, with
            // a little slack so a trigger resting near the line does not flicker.
            bool& held = left ? pad.zoomHeld : pad.fireHeld;
            if (!held && t > kTriggerOn)
                held = true;
            else if (held && t < kTriggerOff)
                held = false;
            m_controls.Hold(left ? c::Zoom : c::Fire, source, held);
            break;
        }
        default:
            break;
    }
}

void InputRig::ApplyStick(SDL_JoystickID id, bool left) {
    Pad& pad = m_pads[id];
    const int ax = left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX;
    const int ay = left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY;
    // Up on the stick is negative in SDL and forward (or look up) here.
    glm::vec2 v{pad.axes[ax], -pad.axes[ay]};
    // Radial dead zone, rescaled so the response starts from 0 at its edge.
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    const float dz = std::clamp(stickDeadZone, 0.0f, 0.9f);
    v = length <= dz ? glm::vec2(0.0f) : v / length * std::min((length - dz) / (1.0f - dz), 1.0f);
    const InputSource sx = PadSource(id, kAxisCode + static_cast<uint32_t>(ax));
    const InputSource sy = PadSource(id, kAxisCode + static_cast<uint32_t>(ay));
    if (!left) {
        m_controls.SetAxisRate(c::JoystickLookX, sx, v.x * stickLookPerSecond);
        m_controls.SetAxisRate(c::JoystickLookY, sy, v.y * stickLookPerSecond);
        return;
    }
    m_controls.SetAxis(c::JoystickMoveX, sx, v.x);
    m_controls.SetAxis(c::JoystickMoveY, sy, v.y);
    const std::string_view holds[4] = {c::Left, c::Right, c::Forward, c::Back};
    const bool now[4] = {v.x<-kStickHoldThreshold, v.x> kStickHoldThreshold, v.y > kStickHoldThreshold,
                         v.y < -kStickHoldThreshold};
    for (int k = 0; k < 4; ++k) {
        m_controls.Hold(holds[k], PadSource(id, 0x200 + static_cast<uint32_t>(k)), now[k]);
    }
}

void InputRig::OnPadButton(const SDL_ControllerButtonEvent& button) {
    m_pads.try_emplace(button.which);
    const bool down = button.type == SDL_CONTROLLERBUTTONDOWN;
    if (down) m_device = Device::Gamepad;
    const InputSource source = PadSource(button.which, button.button);
    switch (button.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            m_controls.SetAxis(c::XboxDpadX, source, down ? -1.0f : 0.0f);
            return;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            m_controls.SetAxis(c::XboxDpadX, source, down ? 1.0f : 0.0f);
            return;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            m_controls.SetAxis(c::XboxDpadY, source, down ? 1.0f : 0.0f);
            return;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            m_controls.SetAxis(c::XboxDpadY, source, down ? -1.0f : 0.0f);
            return;
        default:
            break;
    }
    for (const PadButtonBinding& b : DefaultPadBindings())
        if (b.button == button.button) m_controls.Hold(b.control, source, down);
}

glm::vec2 InputRig::MouseToWidgets(int x, int y) {
    glm::vec2 p{static_cast<float>(x), static_cast<float>(y)};
    UISystem* ui = Ui();
    if (!ui) return p;
    const glm::vec2 screen = ui->Screen().size;
    if (m_windowSize.x > 0 && m_windowSize.y > 0) p *= screen / glm::vec2(m_windowSize);
    return ui->FromTopLeft(p);
}

void InputRig::OnFinger(const SDL_TouchFingerEvent& e) {
    UISystem* ui = Ui();
    const FingerKey key{e.touchId, e.fingerId};
    // SDL gives touches as fractions of the window, top left at 0,0.
    const glm::vec2 screen = ui ? ui->Screen().size : glm::vec2(m_windowSize);
    const glm::vec2 at{e.x * screen.x, (1.0f - e.y) * screen.y};
    auto it = m_fingers.find(key);
    if (e.type == SDL_FINGERDOWN) {
        m_device = Device::Touch;
        m_touchSeen = true;
        if (it != m_fingers.end()) {  // a lift we never heard of: end the old touch first
            if (ui) ui->PointerCancel(it->second.pointer);
            m_fingers.erase(it);
        }
        const int pointer = m_nextPointer;
        m_nextPointer = m_nextPointer >= (1 << 30) ? 1 : m_nextPointer + 1;
        m_fingers.emplace(key, Finger{pointer, at});
        if (ui) ui->PointerDown(pointer, at);
        return;
    }
    if (it == m_fingers.end()) return;
    it->second.at = at;
    if (e.type == SDL_FINGERMOTION) {
        if (ui) ui->PointerMove(it->second.pointer, at);
        return;
    }
    if (ui) ui->PointerUp(it->second.pointer, at);
    m_fingers.erase(it);
}

void InputRig::OnText(const SDL_TextInputEvent& text) {
    if (UISystem* ui = Ui()) ui->TextInput(text.text);
}

void InputRig::CancelMousePointer() {
    if (!m_mousePressed) return;
    m_mousePressed = false;
    if (UISystem* ui = Ui()) ui->PointerCancel(kMousePointerId);
}

void InputRig::ReleaseDesktopInput() {
    m_controls.ReleaseIf(IsDesktopSource);
    m_keysHeld.clear();
    m_escapeToField = false;
    CancelMousePointer();
}

void InputRig::ReleaseAll() {
    ReleaseDesktopInput();
    UISystem* ui = Ui();
    for (const auto& [key, finger] : m_fingers)
        if (ui) ui->PointerCancel(finger.pointer);
    m_fingers.clear();
    m_controls.ReleaseIf(
        [](InputSource s) { return KindOf(s) == SourceKind::Gamepad || KindOf(s) == SourceKind::Sensor; });
    for (auto& [id, pad] : m_pads) {
        std::fill(std::begin(pad.axes), std::end(pad.axes), 0.0f);
        pad.zoomHeld = pad.fireHeld = false;
    }
}

void InputRig::SetPointerLocked(bool locked) {
    m_lockWanted = locked;
    ApplyLock();
}

void InputRig::SetMouseAsFinger(bool on) {
    m_mouseAsFinger = on;
    ApplyLock();
    ApplyPointerState();
}

void InputRig::ApplyLock() {
    const bool locked = m_lockWanted && !m_mouseAsFinger;
    if (locked == m_pointerLocked) return;
    // Whatever the mouse held in its old role must not stay held in the new one.
    m_controls.ReleaseIf([](InputSource s) { return KindOf(s) == SourceKind::MouseButton; });
    CancelMousePointer();
    m_pointerLocked = locked;
    ApplyPointerState();
}

void InputRig::SetPointerVisible(bool visible) {
    m_pointerVisible = visible;
    ApplyPointerState();
}

void InputRig::ApplyPointerState() const {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_SetRelativeMouseMode(m_pointerLocked ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor((m_pointerVisible || m_mouseAsFinger) && !m_pointerLocked ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace rv
