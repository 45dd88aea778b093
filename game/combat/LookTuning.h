#pragma once
#include <glm/vec2.hpp>

#include "game/core/ControlSettings.h"

namespace game {

// How the player's look input becomes turning, beyond the master
// sensitivity: a speed per axis, the response curve of the touch pad and
// stick, the scope's own speed and the gyro's.
struct LookTuning {
    float horizontal = 1.0f;
    float vertical = 1.0f;
    float scope = 1.0f;  // while the view is narrowed
    float gyroSpeed = 1.0f;
    LookCurve curve = LookCurve::Linear;
    GyroMode gyro = GyroMode::Off;
    // Turning at this speed feels the same on either curve.
    float curvePivotDegreesPerSecond = 240.0f;

    static LookTuning FromSettings(const ControlSettings& s);

    // The accelerated curve's gain for a turn of this speed: slow drags
    // finer, fast flicks further, 1 at the pivot. Linear is always 1.
    float CurveGain(float degreesPerSecond) const;
    bool GyroTurns(bool zoomed) const;
    // This frame's drag or stick turn (degrees) through the curve and the
    // axis speeds; `seconds` is the frame's length.
    glm::vec2 ShapePad(glm::vec2 degrees, float seconds) const;
    glm::vec2 AxisScale(bool zoomed) const;
};

}  // namespace game
