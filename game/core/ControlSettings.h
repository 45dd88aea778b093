#pragma once
#include <string>

namespace game {

enum class LookCurve { Linear = 0, Accelerated = 1 };
enum class GyroMode { Off = 0, Always = 1, WhileZoomed = 2 };

// The player's choices about controls and pacing beyond the settings
// screen's switches: look speeds per axis, the response curve, the scope's
// own speed, gyro aiming, haptic ticks, the fire button that turns the view,
// the frame cap and the battery saver. The settings screen's stored
// sensitivity stays the master factor over all of these. Each lives under a
// key of its own, written so that a key never written reads as the default.
struct ControlSettings {
    static inline const std::string lookHorizontalKey = "lookHorizontal";    // real, x of the master
    static inline const std::string lookVerticalKey = "lookVertical";        // real
    static inline const std::string lookScopeKey = "lookScope";              // real, while zoomed
    static inline const std::string lookCurveKey = "lookCurve";              // 0 linear, 1 accelerated
    static inline const std::string gyroModeKey = "gyroMode";                // 0 off, 1 always, 2 zoomed
    static inline const std::string gyroSpeedKey = "gyroSpeed";              // real
    static inline const std::string fireDragLookOffKey = "fireDragLookOff";  // 1: fire button only fires
    static inline const std::string hapticsOffKey = "hapticsOff";            // 1: no ticks
    static inline const std::string frameCapKey = "frameCap";           // 30, 60, or 1 for the display's rate
    static inline const std::string batterySaverKey = "batterySaver";   // 1: 30 fps, lower render scale
    static inline const std::string fixedStickKey = "touchFixedStick";  // 1: the move stick stays put
    static inline const std::string leftHandedKey = "touchLeftHanded";  // 1: mirrored layout
    // One text key per on-screen control: this prefix and the control's name.
    static inline const std::string touchSlotKeyPrefix = "touchLayout_";
    // One text key per action the keys page offers: this prefix and the
    // action's name; the value is the key's name as SDL spells it ("Space").
    static inline const std::string keyBindingKeyPrefix = "keyBinding_";
    static inline const std::string mouseTouchKey = "mouseTouch";  // 1: the mouse is a finger

    static constexpr float kMinSpeed = 0.1f;
    static constexpr float kMaxSpeed = 4.0f;
    static constexpr int kDisplayRate = 1;  // the frame cap that follows the display

    float horizontal = 1.0f;
    float vertical = 1.0f;
    float scope = 1.0f;
    float gyroSpeed = 1.0f;
    LookCurve curve = LookCurve::Linear;
    GyroMode gyro = GyroMode::Off;
    bool fireDragLook = true;
    bool haptics = true;
    int frameCap = 60;
    bool batterySaver = false;

    static ControlSettings Read();
    void Write() const;
    // The frame rate the loop should hold: the battery saver's 30 over the
    // cap; 0 for the display's own rate.
    int FramesPerSecond() const;
};

}  // namespace game
