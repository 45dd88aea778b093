/*
 * Turns a few animator parameters into joint rotations for a soldier, without stored animation
 * clips. OnFrame gathers time and the shot trigger each frame, and FramesPerPose decides whether
 * this frame also gets a pose. Pose then eases its walk, aim and crouch weights towards the inputs
 * and writes the local transforms of legs, hips, torso, arms, gun and finally the whole model. The
 * weights and phases persist between calls, so a pose depends on those before it.
 */
#include "game/character/CharacterPose.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"

namespace game {

namespace {
float Approach(float current, float target, float rate, float dt) {
    // Exponential easing gives the same result however the time is sliced, which matters because
    // dt may cover several frames. At rate 10, a dt of 0.1 closes about 63% of the gap, and no dt
    // overshoots.
    return current + (target - current) * (1.0f - std::exp(-rate * dt));
}

glm::quat Euler(float xDeg, float yDeg, float zDeg) {
    return glm::quat(glm::radians(glm::vec3(xDeg, yDeg, zDeg)));
}

// A turn about x alone, as Euler(xDeg, 0, 0) with one sine and cosine instead of three.
glm::quat AboutX(float xDeg) {
    // A quaternion holds the cosine and sine of half the angle, with w first.
    const float half = glm::radians(xDeg) * 0.5f;
    return {std::cos(half), std::sin(half), 0.0f, 0.0f};
}

void Turn(const rv::Ref<rv::SceneObject>& joint, const glm::quat& q) {
    // A joint whose object is missing is skipped, so a partly built model can still be posed.
    if (rv::SceneObject* j = joint.Get()) j->localRotation = q;
}
}  // namespace

CarryStyle CharacterPose::CarryFor(const std::string& name) {
    // Tested first, so a name holding both words counts as Heavy. Only these two spellings of each
    // word match.
    if (name.find("gatling") != std::string::npos || name.find("Gatling") != std::string::npos)
        return CarryStyle::Heavy;
    if (name.find("custom") != std::string::npos || name.find("Custom") != std::string::npos)
        return CarryStyle::Unarmed;
    return CarryStyle::Rifle;
}

CarryStyle CharacterPose::Carry() const {
    const rv::Animator* animator = Get<rv::Animator>();
    return animator ? CarryFor(animator->Controller()) : CarryStyle::Rifle;
}

void CharacterPose::OnFrame() {
    const float dt = GetTime().delta;
    if (dt <= 0.0f || frozen) return;
    rv::Animator* animator = Get<rv::Animator>();
    if (!animator) return;
    // Consumed before the frame-skipping return, so a shot on a skipped frame still shows in the
    // next pose. The kick is set to 1 rather than added to, so rapid shots don't pile up.
    if (animator->ConsumeTrigger(kFire)) m_kick = 1.0f;
    // Skipped frames add their time here, and the next pose receives the sum: two frames of 0.016
    // s at speed 1 pass on 0.032.
    m_unposedTime += dt * animator->speed;
    if (++m_unposedFrames < FramesPerPose()) return;
    const float elapsed = m_unposedTime;
    m_unposedTime = 0.0f;
    m_unposedFrames = 0;
    Pose(elapsed, animator->Number(kSpeed), animator->Flag(kAiming), animator->Flag(kCrouching),
         animator->Flag(kDying), CarryFor(animator->Controller()));
}

int CharacterPose::FramesPerPose() {
    // The main camera changes seldom: looked for about once a second.
    const int64_t frame = GetTime().frameCount;
    // The starting value of -1000 makes the first call search at once.
    if (frame - m_viewerFoundFrame >= 60) {
        m_viewer.Reset(rv::Camera::Main(GetWorld()));
        m_viewerFoundFrame = frame;
    }
    const rv::Camera* viewer = m_viewer.Get();
    // With no active camera to measure from, the soldier is posed at the full rate.
    if (!viewer || !viewer->IsActive()) return 1;
    const float distance = glm::distance(viewer->Object().Position(), Object().Position());
    return distance > kQuarterRateDistance ? 4 : distance > kHalfRateDistance ? 2 : 1;
}

void CharacterPose::Pose(float dt, float moveSpeed, bool aiming, bool crouching, bool dying,
                         CarryStyle carry) {
    const float speed = dying ? 0.0f : moveSpeed;
    // The stride reaches full swing at 3.5 m/s; 1.75 m/s settles at half.
    m_walk = Approach(m_walk, std::min(1.0f, speed / 3.5f), 10.0f, dt);
    m_aim = Approach(m_aim, aiming && !dying ? 1.0f : 0.0f, 9.0f, dt);
    m_crouch = Approach(m_crouch, crouching && !dying ? 1.0f : 0.0f, 10.0f, dt);
    // Falls in a straight line, so a kick is gone after about 0.11 s.
    m_kick = std::max(0.0f, m_kick - dt * 9.0f);
    m_breath += dt * 1.7f;
    // A stride of about 1.4 m: the phase follows the distance walked.
    m_phase += dt * speed * 4.4f;

    // Joints turn about their local x: positive swings a limb forward (-Z).
    const float swing = std::sin(m_phase) * 34.0f * m_walk;
    const float crouchThigh = 72.0f * m_crouch;
    const float crouchShin = 105.0f * m_crouch;
    // The legs swing in opposition, while crouching lifts both thighs alike.
    Turn(parts.legL, AboutX(swing + crouchThigh));
    Turn(parts.legR, AboutX(-swing + crouchThigh));
    // Each knee bends only during the half cycle in which its thigh is behind, and the minus sign
    // folds the shin backward.
    Turn(parts.shinL, AboutX(-(std::max(0.0f, -std::sin(m_phase)) * 50.0f * m_walk + crouchShin)));
    Turn(parts.shinR, AboutX(-(std::max(0.0f, std::sin(m_phase)) * 50.0f * m_walk + crouchShin)));
    if (rv::SceneObject* hips = parts.hips.Get()) {
        // Highest when the legs pass each other, where the sine is zero, so the hips rise twice
        // per cycle.
        const float bounce = std::abs(std::cos(m_phase)) * 0.035f * m_walk;
        hips->localPosition = glm::vec3(0.0f, 0.95f - 0.36f * m_crouch + bounce, 0.0f);
    }
    const float lean = 6.0f * m_walk + 14.0f * m_crouch - m_kick * 4.0f;
    // The torso points up from its joint, so the forward lean needs a negative angle, opposite to
    // a hanging limb.
    Turn(parts.torso, Euler(-lean + std::sin(m_breath) * 0.8f, -8.0f * m_aim, 0.0f));

    // Arms: the gun at low ready, shouldered when aiming, kicked by each shot.
    const float ready = carry == CarryStyle::Unarmed ? 0.0f : 1.0f;
    const float armSwing = carry == CarryStyle::Unarmed ? swing * 0.8f : 0.0f;
    // With a gun, the upper arm goes from 35 degrees at rest to 80 when aiming. Unarmed, ready is
    // 0 and just the walking swing remains, opposite to the leg on the same side.
    const float rightUp = (35.0f + 45.0f * m_aim) * ready + armSwing - m_kick * 8.0f;
    const float leftUp = (50.0f + 30.0f * m_aim) * ready - armSwing - m_kick * 6.0f;
    Turn(parts.armR, Euler(rightUp, 0.0f, -8.0f * ready));
    Turn(parts.armL, Euler(leftUp, 0.0f, 38.0f * ready));
    Turn(parts.foreR, AboutX((50.0f - 20.0f * m_aim) * ready));
    Turn(parts.foreL, AboutX(40.0f * ready));
    if (rv::SceneObject* gun = parts.gun.Get()) {
        const float carryDown = carry == CarryStyle::Heavy ? 8.0f : 30.0f;
        // The muzzle hangs 30 degrees down for a rifle and 8 for a heavy gun, coming level as
        // m_aim reaches 1.
        gun->localRotation = AboutX(-carryDown * (1.0f - m_aim) + m_kick * 5.0f);
        const float heavyDrop = carry == CarryStyle::Heavy ? -0.12f : 0.0f;
        gun->localPosition = glm::vec3(0.1f, 0.05f + 0.12f * m_aim + heavyDrop, -0.28f + m_kick * 0.04f);
        gun->SetOn(carry != CarryStyle::Unarmed);
    }

    // Dying: the body topples away from the hit, pivoting at the feet.
    if (rv::SceneObject* model = parts.model.Get()) {
        if (dying) {
            m_death = std::min(1.0f, m_death + dt * 1.9f);
            // Starts fast and settles gently: halfway through, 0.5 becomes 0.75 of the fall.
            const float eased = 1.0f - (1.0f - m_death) * (1.0f - m_death);
            glm::vec3 fall = fallDirection;
            fall.y = 0.0f;
            // A purely vertical or zero direction leaves nothing to normalize, so +Z is used.
            if (glm::length(fall) < 1e-4f) fall = glm::vec3(0.0f, 0.0f, 1.0f);
            // Into the model's own frame, whose root may be turned.
            const rv::SceneObject* root = model->Parent();
            const glm::quat rootRotation = root ? root->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
            const glm::vec3 localFall = glm::normalize(glm::inverse(rootRotation) * glm::normalize(fall));
            // Turning about up cross fall tips the upright body towards the fall: for +Z the axis
            // is +X.
            const glm::vec3 axis = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), localFall));
            model->localRotation = glm::angleAxis(glm::radians(86.0f) * eased, axis);
            model->localPosition = glm::vec3(0.0f, 0.12f * eased + heightOffset, 0.0f);
        } else {
            // Cleared while alive, so a soldier brought back stands upright and a later death
            // plays from the start.
            m_death = 0.0f;
            model->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
            model->localPosition = glm::vec3(0.0f, heightOffset, 0.0f);
        }
    }
}

}  // namespace game
