/*
 * Turns the brain's intent into movement, cover search, turning, shooting and animation, in that
 * order. Act is the way in and calls the other methods. Whether there is a target to hide from or
 * shoot at comes from m_lastSenses, which Sense fills, so sensing has to run before acting. The
 * outcome of a shot reaches the animator through m_firing.
 */
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"
#include "game/character/CharacterPose.h"
#include "game/character/CoverFinder.h"
#include "game/character/NpcMover.h"
#include "game/combat/AI.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/NPCAttack.h"

namespace game {

namespace {
constexpr float kFireConeDegrees = 14.0f;  // facing this close to the target is enough to shoot

// Yaw 0 looks along -Z and grows towards -X: (-1, 0, 0) gives atan2(1, 0), or 90 degrees, which
// matches a rotation about +Y.
float YawOf(const glm::vec3& v) {
    return std::atan2(-v.x, -v.z);
}

// Keeps a turn on its shorter side: from 170 to -170 degrees the raw difference is -340, which
// becomes 20.
float WrapRadians(float a) {
    while (a > glm::pi<float>()) a -= glm::two_pi<float>();
    while (a < -glm::pi<float>()) a += glm::two_pi<float>();
    return a;
}
}  // namespace

void AI::FaceTowards(const glm::vec3& point, float dt) {
    rv::SceneObject& self = Object();
    glm::vec3 to = point - self.Position();
    to.y = 0.0f;
    if (glm::length(to) < 0.05f) return;
    glm::vec3 forward = self.Forward();
    forward.y = 0.0f;
    const float current = glm::length(forward) > 1e-4f ? YawOf(forward) : 0.0f;
    const float wanted = YawOf(to);
    const float diff = WrapRadians(wanted - current);
    // At 300 degrees a second, a 0.02 s frame allows 6 degrees; a smaller difference is closed
    // exactly, without overshoot.
    const float maxStep = glm::radians(turnSpeedDegrees) * dt;
    const float yaw = current + std::clamp(diff, -maxStep, maxStep);
    self.SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

void AI::FindCover() {
    CoverQuery query;
    query.self = Object().Position();
    // With no current target, the cover has to shield from where one was last seen.
    query.threat = m_lastSenses.hasTarget ? TargetAimPoint() : m_lastSeenPos;
    query.blockMask = combat_layers::kSightBlockMask;
    rv::World& world = GetWorld();
    const rv::NavigationSystem* nav = world.GetSubsystem<rv::NavigationSystem>();
    m_brain.SetCoverSpot(FindCoverSpot(world.GetSubsystem<rv::PhysicsWorld>(), nav ? nav->Mesh() : nullptr,
                                       query, world.GetRandom()));
}

void AI::Act(const NpcIntent& intent, float dt) {
    NpcMover* mover = Mover();
    const bool moving = intent.gait != NpcGait::Stop;
    if (mover) {
        if (moving) {
            float speed = intent.gait == NpcGait::Run ? runSpeed : walkSpeed;
            if (intent.crouch) speed *= 0.5f;
            mover->MoveTo(intent.destination, speed);
        } else if (mover->IsMoving()) {
            mover->Stop();
        }
    }
    if (intent.wantCover) FindCover();

    // An ordered move with cancelRotate set drops the look point, so the NPC faces where it walks
    // instead.
    if (intent.hasLook && !(cancelRotate && orderedMove)) {
        FaceTowards(intent.lookAt, dt);
    } else if (moving) {
        // Following the real velocity keeps the body aligned with the path round corners; at 0.2
        // or below the destination gives the direction.
        const glm::vec3 v = mover ? mover->Velocity() : glm::vec3(0.0f);
        if (glm::length(glm::vec2(v.x, v.z)) > 0.2f)
            FaceTowards(Object().Position() + v, dt);
        else
            FaceTowards(intent.destination, dt);
    }

    // Cleared on each call, so the fire trigger is set only when TryFire has just returned true.
    m_firing = false;
    if (intent.fire && m_lastSenses.targetVisible) {
        NPCAttack* attack = NPCAttackComponent.Get();
        glm::vec3 to = TargetAimPoint() - Object().Position();
        to.y = 0.0f;
        glm::vec3 forward = Object().Forward();
        forward.y = 0.0f;
        // Compared on the ground plane, so a target's height does not matter. A vector too short
        // to normalize counts as facing.
        const bool facing =
            glm::length(to) < 1e-3f || glm::length(forward) < 1e-3f ||
            glm::dot(glm::normalize(to), glm::normalize(forward)) > std::cos(glm::radians(kFireConeDegrees));
        if (attack && attack->IsActive() && facing) m_firing = attack->TryFire(TargetAimPoint(), moving);
    }
    UpdateAnimation(intent);
}

void AI::UpdateAnimation(const NpcIntent& intent) {
    rv::SceneObject* anims = objectWithAnims.Get();
    rv::Animator* animator = anims ? anims->Get<rv::Animator>() : nullptr;
    if (!animator) return;
    const NpcMover* mover = Mover();
    const float speed = mover ? mover->Speed() : 0.0f;
    animator->SetNumber(CharacterPose::kSpeed, speed);
    animator->SetFlag(CharacterPose::kWalking, speed > 0.3f);
    animator->SetFlag(CharacterPose::kAiming, intent.aim || intent.fire);
    animator->SetFlag(CharacterPose::kCrouching, intent.crouch);
    if (m_firing) animator->FireTrigger(CharacterPose::kFire);
    if (mover)
        if (CharacterPose* pose = anims->Get<CharacterPose>()) pose->heightOffset = mover->GroundOffset();
}

}  // namespace game
