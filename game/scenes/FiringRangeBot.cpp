/*
 * Plays the firing range by itself, through the same input fields a player's controls would fill.
 * Each frame it clears those fields, looks for the nearest visible enemy, and turns, shoots,
 * throws grenades and changes weapons. With nobody in sight it walks along the navigation mesh
 * toward the nearest enemy anywhere. It sets nothing on the enemies directly, so hits go through
 * the player's own aim and weapons.
 */
#include "game/scenes/FiringRangeBot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/World.h"
#include "game/combat/AI.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/InputControl.h"
#include "game/combat/LocationDamage.h"
#include "game/combat/SmoothMouseLook.h"
#include "game/scenes/FiringRangeMaster.h"
#include "game/scenes/FiringRangeScene.h"

namespace game {

namespace {
// Height above an enemy's position at which the bot looks and aims.
constexpr float kChest = 1.25f;
}  // namespace

FiringRangeBot* FiringRangeBot::AttachIfFiringRange(rv::World& world) {
    if (world.ActiveSceneName() != kFiringRangeSceneName) return nullptr;
    FiringRangeMaster* master = world.FindComponent<FiringRangeMaster>();
    if (!master || !master->player) return nullptr;
    FiringRangeBot& bot = master->Object().Add<FiringRangeBot>();
    bot.player = master->player;
    return &bot;
}

void FiringRangeBot::OnFirstFrame() {
    if (FPSPlayer* p = player.Get())
        if (InputControl* in = p->InputComponent.Get()) in->manual = true;
}

// Returns the closest live, enabled enemy, or null. Faction 0 is passed over.
AI* FiringRangeBot::NearestEnemy(bool visibleOnly) const {
    const FPSPlayer* p = player.Get();
    rv::PhysicsWorld* physics = GetWorld().GetSubsystem<rv::PhysicsWorld>();
    if (!p || !physics) return nullptr;
    AI* best = nullptr;
    float bestDistance = 1e9f;
    const glm::vec3 eye = p->CameraPosition();
    for (AI* ai : GetWorld().FindComponents<AI>()) {
        if (ai->factionNum == 0 || !ai->IsAlive() || !ai->enabled()) continue;
        const glm::vec3 at = ai->Object().Position() + glm::vec3(0.0f, kChest, 0.0f);
        const glm::vec3 to = at - eye;
        const float d = glm::length(to);
        // Comes before the ray, so only an enemy closer than the best so far costs a ray test. The
        // lower limit also keeps the division by d below away from zero.
        if (d >= bestDistance || d < 0.1f) continue;
        if (visibleOnly) {
            // The ray runs a metre past the chest point so that it can reach the body. Any body
            // part it meets counts as a clear view, even another enemy's.
            const auto hit = physics->RayTest(eye, to / d, d + 1.0f, p->bulletMask);
            if (!hit || !hit->object || !hit->object->Get<LocationDamage>()) continue;
        }
        bestDistance = d;
        best = ai;
    }
    return best;
}

glm::vec3 FiringRangeBot::WalkTarget(const glm::vec3& goal) {
    // Round the walls: follow the navigation mesh's path, found again now and then.
    const FPSPlayer* p = player.Get();
    // The caller must have checked the player, as OnFrame does. The path starts from the feet, 0.9
    // below the player's position.
    const glm::vec3 feet = p->Object().Position() - glm::vec3(0.0f, 0.9f, 0.0f);
    m_pathTimer -= GetTime().delta;
    if (m_pathTimer <= 0.0f) {
        m_pathTimer = 0.5f;
        m_path.clear();
        if (const rv::NavigationSystem* nav = GetWorld().GetSubsystem<rv::NavigationSystem>())
            if (const rv::NavMesh* mesh = nav->Mesh()) m_path = mesh->FindPath(feet, goal).corners;
    }
    for (const glm::vec3& corner : m_path) {
        const glm::vec2 d(corner.x - feet.x, corner.z - feet.z);
        // Corners within 0.8 m on the ground are taken as reached, which also skips the path's own
        // start. The point is raised by 1.6 so the bot looks ahead and not at the floor.
        if (glm::length(d) > 0.8f) return corner + glm::vec3(0.0f, 1.6f, 0.0f);
    }
    // With no path, or all corners reached, the bot heads straight for the goal.
    return goal + glm::vec3(0.0f, 1.6f, 0.0f);
}

void FiringRangeBot::OnFrame() {
    FPSPlayer* p = player.Get();
    InputControl* in = p ? p->InputComponent.Get() : nullptr;
    SmoothMouseLook* look = p ? p->MouseLookComponent.Get() : nullptr;
    const float dt = GetTime().delta;
    if (!in || !look || dt <= 0.0f) return;
    in->manual = true;
    // Cleared before anything can return below, so a press lasts one frame and a dead player lets
    // go of everything.
    in->firePress = in->zoomPress = in->reloadPress = in->grenadeHold = false;
    in->selectWeap3Press = in->selectWeap9Press = false;
    in->fireHold = false;
    in->joystickMoveY = 0.0f;
    in->mouseX = in->mouseY = 0.0f;
    if (p->IsDead()) return;
    m_time += dt;

    auto turnToward = [&](const glm::vec3& point, float maxStep) {
        const glm::vec3 d = glm::normalize(point - p->CameraPosition());
        const float yaw = glm::degrees(std::atan2(d.x, -d.z));
        const float pitch = glm::degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f)));
        // Takes the short way round: a yaw of 170 against a look of -170 differs by 340, which
        // becomes -20.
        const float dy = std::remainder(yaw - look->rotationX, 360.0f);
        const float dp = pitch - look->rotationY;
        // As mouse motion: the look turns by what the bot asks, smoothed like a hand.
        in->mouseX = std::clamp(dy, -maxStep, maxStep) / std::max(0.05f, look->sensitivity * look->zoomScale);
        // Dividing by the look's own scale cancels it: with sensitivity 4 and zoomScale 0.5, a
        // step of 3 degrees asks for 1.5. The floor of 0.05 prevents a division by zero.
        in->mouseY = std::clamp(dp, -maxStep, maxStep) / std::max(0.05f, look->sensitivity * look->zoomScale);
        return glm::vec2(dy, dp);
    };

    AI* target = NearestEnemy(true);
    if (!target) {
        m_squeezed = false;
        if (AI* any = NearestEnemy(false)) {
            const glm::vec2 error = turnToward(WalkTarget(any->Object().Position()), turnRate * dt);
            // Walks only when facing within 30 degrees of the way, and otherwise turns on the
            // spot.
            in->joystickMoveY = std::abs(error.x) < 30.0f ? 0.7f : 0.0f;
        }
        return;
    }
    const glm::vec2 error =
        turnToward(target->Object().Position() + glm::vec3(0.0f, kChest, 0.0f), turnRate * dt);
    if (std::abs(error.x) < onTargetDegrees && std::abs(error.y) < onTargetDegrees) {
        in->fireHold = true;
        // Pull again and again, so a semi-automatic keeps firing too.
        in->firePress = !m_squeezed;
        // Pulls on every other frame while on target. Losing sight resets it, so the next enemy
        // gets a pull at once.
        m_squeezed = !m_squeezed;
    }
    const float distance = glm::distance(target->Object().Position(), p->Object().Position());
    if (distance < 25.0f && m_time - m_lastGrenade > grenadeInterval) {
        m_lastGrenade = m_time;
        in->grenadeHold = true;
        ++m_grenades;
    }
    if (m_time - m_lastSwitch > switchInterval) {
        m_lastSwitch = m_time;
        // Alternates the two weapons: an odd count picks 3, an even one 9.
        if (m_switches++ % 2)
            in->selectWeap3Press = true;
        else
            in->selectWeap9Press = true;
    }
}

}  // namespace game
