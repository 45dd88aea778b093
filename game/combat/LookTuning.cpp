/*
 * Turns the player's control settings into factors for looking around: a speed-dependent gain, a
 * scale per axis and the gyro switch.
 */
#include "game/combat/LookTuning.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float kMinGain = 0.35f;
constexpr float kMaxGain = 2.5f;
}  // namespace

LookTuning LookTuning::FromSettings(const ControlSettings& s) {
    LookTuning t;
    t.horizontal = s.horizontal;
    t.vertical = s.vertical;
    t.scope = s.scope;
    t.gyroSpeed = s.gyroSpeed;
    t.curve = s.curve;
    t.gyro = s.gyro;
    return t;
}

// The gain is the square root of speed over pivot, within limits: with the pivot at 240, 60
// degrees per second gives 0.5 and 960 gives 2. A pivot of zero or less switches the curve off,
// which avoids dividing by it.
float LookTuning::CurveGain(float degreesPerSecond) const {
    if (curve == LookCurve::Linear || curvePivotDegreesPerSecond <= 0.0f) return 1.0f;
    const float ratio = std::fabs(degreesPerSecond) / curvePivotDegreesPerSecond;
    return std::clamp(std::sqrt(ratio), kMinGain, kMaxGain);
}

bool LookTuning::GyroTurns(bool zoomed) const {
    return gyro == GyroMode::Always || (gyro == GyroMode::WhileZoomed && zoomed);
}

// One gain from the combined length scales both axes, so the drag keeps its direction. The axis
// speeds come separately from AxisScale.
glm::vec2 LookTuning::ShapePad(glm::vec2 degrees, float seconds) const {
    if (curve == LookCurve::Accelerated && seconds > 0.0f) {
        const float length = std::sqrt(degrees.x * degrees.x + degrees.y * degrees.y);
        degrees *= CurveGain(length / seconds);
    }
    return degrees;
}

glm::vec2 LookTuning::AxisScale(bool zoomed) const {
    const float z = zoomed ? scope : 1.0f;
    return {horizontal * z, vertical * z};
}

}  // namespace game
