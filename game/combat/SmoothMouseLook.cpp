/*
 * Turns mouse and pad deltas into a yaw and pitch and writes them to the scene. Each frame scales
 * the input, smooths it, adds it through Turn and calls Apply, which rotates the body by yaw and
 * the pivot by pitch. Recoil is kept apart in recoilOffset and added only when the view is
 * applied, so it never alters the stored look.
 */
#include "game/combat/SmoothMouseLook.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/combat/InputControl.h"
#include "game/core/GameConfiguration.h"

namespace game {

namespace {
// Maps to -180 up to but not including 180: 190 becomes 10 after fmod, then -170. fmod keeps the
// sign of its input, hence the added 360 for negatives.
float WrapDegrees(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a - 180.0f;
}
}  // namespace

float SmoothMouseLook::SensitivityFromSetting(float stored) {
    if (!std::isfinite(stored)) return 1.0f;
    // A stored 0.5 gives 2x and -1 gives 0.25x.
    return std::exp2(2.0f * std::clamp(stored, -1.0f, 1.0f));
}

void SmoothMouseLook::ReadSensitivity() {
    sensitivity = SensitivityFromSetting(
        GameConfiguration::GetFloatGameKeyValue(GameConfiguration::gameSensitivityKey));
}

void SmoothMouseLook::OnEnabled() {
    ReadSensitivity();
    // Drops turn left over from before, which would otherwise play out on the first frames.
    m_smoothed = glm::vec2(0.0f);
}

void SmoothMouseLook::Turn(float yawDegrees, float pitchDegrees) {
    rotationX = WrapDegrees(rotationX + yawDegrees);
    rotationY = std::clamp(rotationY + pitchDegrees, minimumY, maximumY);
}

void SmoothMouseLook::EaseToward(const glm::vec3& direction, float fraction, float maxDegrees) {
    if (glm::length(direction) < 1e-5f) return;
    const glm::vec3 d = glm::normalize(direction);
    // Yaw 0 looks along -Z, and +X is 90 degrees to the right.
    const float yaw = glm::degrees(std::atan2(d.x, -d.z));
    const float pitch = glm::degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f)));
    // The view includes the recoil kick; ease the look underneath it.
    const float yawError = WrapDegrees(yaw - (rotationX + recoilOffset.y));
    const float pitchError = pitch - (rotationY + recoilOffset.x);
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    Turn(std::clamp(yawError * f, -maxDegrees, maxDegrees),
         std::clamp(pitchError * f, -maxDegrees, maxDegrees));
    Apply();
}

void SmoothMouseLook::OnFrame() {
    const rv::Time& time = GetTime();
    // Cleared before the pause check, so LastDelta reads zero while paused.
    m_lastDelta = glm::vec2(0.0f);
    if (time.timeScale <= 0.0f) return;  // paused: the view stays put
    glm::vec2 raw(0.0f);
    if (InputControl* in = input.Get()) {
        in->ReadThisFrame();
        raw.x = in->mouseX * mouseScale + in->joystickLookX * padScale;
        raw.y = in->mouseY * mouseScale + in->joystickLookY * padScale;
        raw *= sensitivity * zoomScale;
    }
    if (smoothing > 0.0f) {
        // A light low-pass on the per-frame turn. Its gain is one, so what
        // it holds back comes out over the next frames: no turn is lost.
        const float keep = std::exp(-time.realDelta / smoothing);
        // With keep at 0.6, a single turn of 10 comes out as 4, 2.4, 1.44 and so on, adding up to
        // 10.
        m_smoothed = m_smoothed * keep + raw * (1.0f - keep);
        m_lastDelta = m_smoothed;
    } else {
        m_lastDelta = raw;
    }
    Turn(m_lastDelta.x, m_lastDelta.y);
    Apply();
}

void SmoothMouseLook::Apply() {
    // Negated because a positive angle about +Y turns left, while rotationX grows to the right.
    if (rv::SceneObject* b = body.Get())
        b->SetRotation(glm::angleAxis(glm::radians(-rotationX), glm::vec3(0.0f, 1.0f, 0.0f)));
    if (rv::SceneObject* placementPoint = cameraPivot.Get()) {
        // Recoil may push the pitch 5 degrees past the look limits: 80 plus a kick of 8 shows as
        // 85.
        const float pitch = std::clamp(rotationY + recoilOffset.x, minimumY - 5.0f, maximumY + 5.0f);
        placementPoint->localRotation =
            glm::angleAxis(glm::radians(-recoilOffset.y), glm::vec3(0.0f, 1.0f, 0.0f)) *
            glm::angleAxis(glm::radians(pitch), glm::vec3(1.0f, 0.0f, 0.0f));
    }
}

}  // namespace game
