#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace rv {
class AudioSource;
class CharacterController;
}  // namespace rv

namespace game {

// The player's legs: walking, sprinting, crouching and jumping on the
// character capsule, with gravity, acceleration that gives the body some
// weight, footsteps and the eye height the camera follows. The object's
// origin is the middle of the standing capsule.
class FPSWalker : public rv::Component {
  public:
    float walkSpeed = 4.4f;
    float sprintSpeed = 7.0f;
    float crouchSpeed = 2.2f;
    float backwardFactor = 0.75f;
    float groundAcceleration = 38.0f;  // m/s^2 toward the wanted velocity
    float groundDeceleration = 30.0f;
    float airAcceleration = 7.0f;
    float jumpHeight = 1.05f;
    float gravity = 19.0f;
    float standingHeight = 1.8f;
    float crouchingHeight = 1.15f;
    float standingEye = 0.72f;  // above the origin
    float crouchingEye = 0.05f;
    float crouchTransition = 9.0f;         // per second
    float stepLength = 2.1f;               // metres between footsteps when walking
    float speedFactor = 1.0f;              // set by the weapon in hand (heavy guns slow the player)
    rv::Ref<rv::SceneObject> cameraPivot;  // raised and lowered with the eye height
    rv::Ref<rv::AudioSource> footstepSource;

    // Input, written every frame by the player.
    float inputX = 0.0f;  // right
    float inputY = 0.0f;  // forward
    bool sprintInput = false;
    bool crouchInput = false;
    bool jumpInput = false;
    bool cancelSprint = false;  // held while firing, reloading or dead
    bool drowning = false;      // the maps have no deep water; kept for the death sound choice

    void ZeroInput();
    // The player was put somewhere else (a respawn): no momentum is kept.
    void Teleport(const glm::vec3& position);

    bool IsGrounded() const { return m_grounded; }
    bool IsSprinting() const { return m_sprinting; }
    bool IsCrouching() const { return m_crouch > 0.5f; }
    glm::vec3 Velocity() const { return m_velocity; }
    float HorizontalSpeed() const;
    // Horizontal speed over the walking speed (1 = walking, above when sprinting).
    float Speed01() const;
    float CapsuleHeight() const;
    float EyeHeight() const;
    // A short dip of the view on landing, 0..1.
    float LandingDip() const { return m_landDip; }

    void OnCreated() override;
    void OnFrame() override;

  private:
    rv::CharacterController* Controller() const;
    void UpdateCrouch(float dt);
    void Footsteps(float dt);

    glm::vec3 m_velocity{0.0f};
    bool m_grounded = false;
    bool m_sprinting = false;
    float m_crouch = 0.0f;  // 0 standing, 1 crouched
    float m_stepDistance = 0.0f;
    float m_landDip = 0.0f;
    float m_airTime = 0.0f;
    int m_footstep = 0;
};

}  // namespace game
