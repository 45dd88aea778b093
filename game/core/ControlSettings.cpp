/*
 * Converts between the stored control preferences and a ControlSettings value. Read replaces
 * stored numbers it does not recognise with defaults, and Write applies the same limits to speeds
 * and the frame cap before storing them. FramesPerSecond works from the fields alone and never
 * touches the store.
 */
#include "game/core/ControlSettings.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameConfiguration.h"

namespace game {

namespace {
using GC = GameConfiguration;

// 0 is a key never written: the default speed.
float ReadSpeed(const std::string& key) {
    const float v = GC::GetFloatGameKeyValue(key);
    // This test must come before the clamp, which would turn an unwritten 0 into 0.1. It also
    // keeps NaN away from std::clamp, which cannot order it. A stored 9 reads as 4, and -2 as 0.1.
    if (v == 0.0f || !std::isfinite(v)) return 1.0f;
    return std::clamp(v, ControlSettings::kMinSpeed, ControlSettings::kMaxSpeed);
}
}  // namespace

ControlSettings ControlSettings::Read() {
    ControlSettings s;
    s.horizontal = ReadSpeed(lookHorizontalKey);
    s.vertical = ReadSpeed(lookVerticalKey);
    s.scope = ReadSpeed(lookScopeKey);
    s.gyroSpeed = ReadSpeed(gyroSpeedKey);
    s.curve = GC::GetGameIntegerGameValue(lookCurveKey) == 1 ? LookCurve::Accelerated : LookCurve::Linear;
    const int gyro = GC::GetGameIntegerGameValue(gyroModeKey);
    s.gyro = gyro == 1 ? GyroMode::Always : gyro == 2 ? GyroMode::WhileZoomed : GyroMode::Off;
    // Stored inverted: an unwritten key reads 0, which leaves the feature on, and only an exact 1
    // turns it off.
    s.fireDragLook = GC::GetGameIntegerGameValue(fireDragLookOffKey) != 1;
    s.haptics = GC::GetGameIntegerGameValue(hapticsOffKey) != 1;
    const int cap = GC::GetGameIntegerGameValue(frameCapKey);
    // A stored 45, or the 0 of an unwritten key, becomes 60.
    s.frameCap = cap == 30 || cap == kDisplayRate ? cap : 60;
    s.batterySaver = GC::GetGameIntegerGameValue(batterySaverKey) == 1;
    return s;
}

void ControlSettings::Write() const {
    // Infinity is stored as 1, not 4, because the finite test runs before the clamp.
    auto speed = [](float v) { return std::clamp(std::isfinite(v) ? v : 1.0f, kMinSpeed, kMaxSpeed); };
    GC::SetFloatGameValue(lookHorizontalKey, speed(horizontal));
    GC::SetFloatGameValue(lookVerticalKey, speed(vertical));
    GC::SetFloatGameValue(lookScopeKey, speed(scope));
    GC::SetFloatGameValue(gyroSpeedKey, speed(gyroSpeed));
    GC::SetintegerGameValue(lookCurveKey, static_cast<int>(curve));
    GC::SetintegerGameValue(gyroModeKey, static_cast<int>(gyro));
    GC::SetintegerGameValue(fireDragLookOffKey, fireDragLook ? 0 : 1);
    GC::SetintegerGameValue(hapticsOffKey, haptics ? 0 : 1);
    GC::SetintegerGameValue(frameCapKey, frameCap == 30 || frameCap == kDisplayRate ? frameCap : 60);
    GC::SetintegerGameValue(batterySaverKey, batterySaver ? 1 : 0);
}

int ControlSettings::FramesPerSecond() const {
    if (batterySaver) return 30;
    return frameCap == kDisplayRate ? 0 : frameCap;
}

}  // namespace game
