#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/combat/LookTuning.h"

namespace game {

class InputControl;

// The player's look: yaw (rotationX) turns the body, pitch (rotationY) tilts
// the camera. Mouse deltas and the look stick or touch pad both feed it,
// lightly smoothed so a finger's drag is steady without feeling late.
class SmoothMouseLook : public rv::Component {
  public:
    float rotationX = 0.0f;  // yaw, degrees
    float rotationY = 0.0f;  // pitch, degrees, up positive
    float minimumY = -80.0f;
    float maximumY = 80.0f;
    float sensitivity = 1.0f;  // from the stored setting, see ReadSensitivity
    // The rig's look axes are this frame's deltas, already in degrees at
    // its own scales (0.1 per mouse pixel, about 40 per inch on the look
    // pad, 150 per second of full stick); these scale them further.
    float mouseScale = 1.0f;
    float padScale = 1.0f;
    float smoothing = 0.035f;              // seconds; 0 turns smoothing off
    rv::Ref<rv::SceneObject> body;         // turned by yaw
    rv::Ref<rv::SceneObject> cameraPivot;  // tilted by pitch
    rv::Ref<InputControl> input;

    // Adds to the view from outside: recoil (kept separate, it springs back)
    // and aim assist (added to the look for good).
    glm::vec2 recoilOffset{0.0f};  // pitch, yaw in degrees
    // Scales look speed while the view is narrowed by a scope.
    float zoomScale = 1.0f;
    // The player's axis speeds, curve, scope speed and gyro (ReadSensitivity).
    LookTuning tuning;
    // The view counts as zoomed (scope speed, gyro while zoomed) below this zoomScale.
    static constexpr float kZoomedBelow = 0.98f;
    bool IsZoomed() const { return zoomScale < kZoomedBelow; }
    // Degrees turned per unit of "Mouse X/Y" now, for bots that aim with the mouse.
    glm::vec2 MouseGain() const;

    // The stored sensitivity mapped to a look multiplier: 0 (never set) is
    // the default 1x; each step of 1 doubles or halves it twice, held to
    // 0.25x..4x, so a slider from -1 to 1 spans the useful range.
    static float SensitivityFromSetting(float stored);
    // The master sensitivity and the player's look tuning, from the store.
    void ReadSensitivity();

    // Turns the look by these degrees (yaw right, pitch up), as the player would.
    void Turn(float yawDegrees, float pitchDegrees);
    // Turns part of the way toward a world direction (aim assist), by at
    // most maxDegrees this call.
    void EaseToward(const glm::vec3& direction, float fraction, float maxDegrees);
    // Level view: pitch 0.
    void Level() { rotationY = 0.0f; }
    // The degrees turned in the last frame, for weapon sway.
    glm::vec2 LastDelta() const { return m_lastDelta; }
    void Apply();

    void OnEnabled() override;
    void OnFrame() override;

  private:
    glm::vec2 m_smoothed{0.0f};
    glm::vec2 m_lastDelta{0.0f};
};

}  // namespace game
