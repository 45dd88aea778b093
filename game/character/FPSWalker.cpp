/*
 * Moves the player's capsule from input fields that other code fills in. Each frame eases the
 * crouch first, since it decides speed and capsule size, then works out horizontal and vertical
 * velocity, moves, and reads back what the move achieved. Landing, eye height and footsteps come
 * last because they depend on that result. m_velocity and m_grounded carry over, so steering and
 * jumping use the ground contact found by the previous frame.
 */
#include "game/character/FPSWalker.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"

namespace game {

namespace {
constexpr const char* kFootsteps[] = {"sfx_Footstep1", "sfx_Footstep2", "sfx_Footstep3", "sfx_Footstep4"};

glm::vec3 MoveToward(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    // Returns the target itself within reach, so the speed settles exactly instead of jittering
    // around it.
    if (len <= maxStep || len < 1e-6f) return to;
    return from + d * (maxStep / len);
}
}  // namespace

void FPSWalker::OnCreated() {
    if (rv::CharacterController* cc = Controller()) {
        cc->height = standingHeight;
        cc->center = glm::vec3(0.0f);
    }
}

rv::CharacterController* FPSWalker::Controller() const {
    return Get<rv::CharacterController>();
}

void FPSWalker::ZeroInput() {
    inputX = inputY = 0.0f;
    sprintInput = crouchInput = jumpInput = false;
    m_sprinting = false;
}

void FPSWalker::Teleport(const glm::vec3& position) {
    Object().SetPosition(position);
    m_velocity = glm::vec3(0.0f);
}

float FPSWalker::HorizontalSpeed() const {
    return std::sqrt(m_velocity.x * m_velocity.x + m_velocity.z * m_velocity.z);
}

float FPSWalker::Speed01() const {
    // A walking speed of zero would otherwise divide by zero.
    return walkSpeed > 0.0f ? HorizontalSpeed() / walkSpeed : 0.0f;
}

float FPSWalker::CapsuleHeight() const {
    if (const rv::CharacterController* cc = Controller()) return cc->height;
    // Without a controller the height comes from the crouch amount, by the same blend UpdateCrouch
    // uses.
    return standingHeight + (crouchingHeight - standingHeight) * m_crouch;
}

float FPSWalker::EyeHeight() const {
    return standingEye + (crouchingEye - standingEye) * m_crouch;
}

void FPSWalker::UpdateCrouch(float dt) {
    const float wanted = crouchInput ? 1.0f : 0.0f;
    // Moves at a constant rate and stops at the target: at 9 per second a full crouch takes about
    // 0.11 s.
    m_crouch += std::clamp(wanted - m_crouch, -crouchTransition * dt, crouchTransition * dt);
    rv::CharacterController* cc = Controller();
    if (cc) {
        const float h = standingHeight + (crouchingHeight - standingHeight) * m_crouch;
        // At 1.15 m instead of 1.8 the centre drops by 0.325, so the bottom stays 0.9 below the
        // origin.
        cc->height = h;
        // Keep the feet where they are: the capsule shrinks from the top.
        cc->center = glm::vec3(0.0f, -(standingHeight - h) * 0.5f, 0.0f);
    }
}

void FPSWalker::OnFrame() {
    const float dt = GetTime().delta;
    if (dt <= 0.0f) return;
    UpdateCrouch(dt);

    glm::vec2 input(inputX, inputY);
    // Keeps diagonals from being faster than straight walking, while a partly pushed stick keeps
    // its shorter length.
    if (glm::length(input) > 1.0f) input = glm::normalize(input);
    // Sprinting needs clear forward input, a mostly upright body and ground underfoot.
    m_sprinting = sprintInput && !cancelSprint && input.y > 0.3f && m_crouch < 0.5f && m_grounded;
    float speed = m_crouch > 0.5f ? crouchSpeed : (m_sprinting ? sprintSpeed : walkSpeed);
    speed *= speedFactor;
    if (input.y < 0.0f) input.y *= backwardFactor;

    const rv::SceneObject& body = Object();
    glm::vec3 forward = body.Forward();
    forward.y = 0.0f;
    // Looking straight up or down leaves no horizontal part to normalize.
    if (glm::length(forward) < 1e-4f) forward = glm::vec3(0.0f, 0.0f, -1.0f);
    forward = glm::normalize(forward);
    // Forward turned a quarter about the vertical: facing -Z gives +X as right.
    const glm::vec3 right(-forward.z, 0.0f, forward.x);
    const glm::vec3 wanted = (right * input.x + forward * input.y) * speed;

    glm::vec3 horizontal(m_velocity.x, 0.0f, m_velocity.z);
    const bool pushing = glm::length(wanted) > 0.01f;
    // The weak air value lets a jump keep most of its momentum.
    const float accel = m_grounded ? (pushing ? groundAcceleration : groundDeceleration) : airAcceleration;
    horizontal = MoveToward(horizontal, wanted, accel * dt);
    m_velocity.x = horizontal.x;
    m_velocity.z = horizontal.z;

    if (m_grounded) {
        if (jumpInput && m_crouch < 0.5f) {
            // The launch speed that gravity uses up at jumpHeight: the defaults give sqrt(2 * 19 *
            // 1.05), about 6.3 m/s.
            m_velocity.y = std::sqrt(2.0f * gravity * jumpHeight);
            m_grounded = false;
        } else {
            m_velocity.y = -2.0f;  // keeps the capsule pressed onto slopes and steps down
        }
    } else {
        m_velocity.y -= gravity * dt;
        // Limits falling to 40 m/s.
        m_velocity.y = std::max(m_velocity.y, -40.0f);
    }
    // Cleared whether or not it was used, so a press in mid-air isn't saved for the landing.
    jumpInput = false;

    // Read after the jump has cleared m_grounded, so a take-off frame counts as airborne.
    const bool wasGrounded = m_grounded;
    const float fallSpeed = -m_velocity.y;
    if (rv::CharacterController* cc = Controller(); cc && cc->IsInWorld()) {
        const uint32_t flags = cc->Move(m_velocity * dt);
        m_grounded = cc->isGrounded();
        // Hitting a ceiling ends the rise at once, rather than hanging there until gravity has
        // used up the speed.
        if ((flags & rv::kCollidedAbove) && m_velocity.y > 0.0f) m_velocity.y = 0.0f;
        // Walls take the speed into them away, so sliding along them feels right.
        const glm::vec3 moved = cc->LastMove() / dt;
        if (m_grounded || (flags & rv::kCollidedSides)) {
            m_velocity.x = moved.x;
            m_velocity.z = moved.z;
        }
    } else {
        // No physics (a bare test fixture): move freely on a flat floor at y = 0.
        rv::SceneObject& o = Object();
        glm::vec3 p = o.Position() + m_velocity * dt;
        // The origin is mid-capsule, so standing on y = 0 puts it at half the standing height.
        const float floorY = standingHeight * 0.5f;
        m_grounded = p.y <= floorY + 1e-3f;
        if (m_grounded) p.y = floorY;
        o.SetPosition(p);
    }
    if (!m_grounded) m_airTime += dt;
    if (m_grounded && !wasGrounded) {
        // Drops shorter than a quarter second, such as steps, cause no dip. Landing at 6 m/s gives
        // 0.5, and 12 or more gives the full 1.
        if (m_airTime > 0.25f) m_landDip = std::min(1.0f, fallSpeed / 12.0f);
        m_airTime = 0.0f;
    }
    m_landDip = std::max(0.0f, m_landDip - dt * 4.0f);

    if (rv::SceneObject* cameraMount = cameraPivot.Get()) {
        glm::vec3 lp = cameraMount->localPosition;
        // A full dip lowers the eyes by 12 cm; x and z of the mount are left alone.
        lp.y = EyeHeight() - m_landDip * 0.12f;
        cameraMount->localPosition = lp;
    }
    Footsteps(dt);
}

void FPSWalker::Footsteps(float dt) {
    if (!m_grounded) return;
    const float speed = HorizontalSpeed();
    if (speed < 0.5f) {
        // With the default 2.1 m step, 1.26 m is already counted, so the first sound comes after
        // 0.84 m of walking.
        m_stepDistance = stepLength * 0.6f;  // the first step comes soon after setting off
        return;
    }
    m_stepDistance += speed * dt;
    // Sprinting stretches the default step to about 2.6 m, so the sounds don't speed up in full
    // proportion to the pace.
    const float length = m_sprinting ? stepLength * 1.25f : stepLength;
    if (m_stepDistance < length) return;
    m_stepDistance = 0.0f;
    if (rv::AudioSource* source = footstepSource.Get()) {
        const float volume = m_crouch > 0.5f ? 0.25f : (m_sprinting ? 0.8f : 0.5f);
        // The counter steps through the four clips in turn, so the same one isn't heard twice
        // running.
        source->PlayLayered(kFootsteps[m_footstep++ % 4], volume);
    }
}

}  // namespace game
