/*
 * Decides whether an eye notices a point: InSightCone tests range and horizontal angle, and Sees
 * casts a ray only for points that pass it.
 */
#include "game/character/Perception.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace game {

bool InSightCone(const SightCheck& check, const glm::vec3& point) {
    const glm::vec3 to = point - check.eye;
    const float distance = glm::length(to);
    if (distance > check.range) return false;
    if (distance <= check.nearSense || distance < 1e-4f) return true;
    glm::vec3 flatForward(check.forward.x, 0.0f, check.forward.z);
    glm::vec3 flatTo(to.x, 0.0f, to.z);
    // Straight above or below there is no horizontal direction to normalize, so the point counts
    // as inside.
    if (glm::length(flatForward) < 1e-4f || glm::length(flatTo) < 1e-4f) return true;
    const float cosine = glm::dot(glm::normalize(flatForward), glm::normalize(flatTo));
    // With 120 degrees the limit is cos 60 = 0.5: a point 50 degrees aside (0.64) passes, one at
    // 70 (0.34) fails.
    return cosine >= std::cos(glm::radians(check.fieldOfViewDegrees * 0.5f));
}

bool Sees(rv::PhysicsWorld* physics, const SightCheck& check, const glm::vec3& point) {
    if (!InSightCone(check, point)) return false;
    if (!physics) return true;
    const glm::vec3 to = point - check.eye;
    const float distance = glm::length(to);
    if (distance < 0.3f) return true;
    // Stop a little short: the target's own surroundings (the ground under
    // it, a wall it leans on) must not hide it.
    return !physics->RayTest(check.eye, to / distance, distance - 0.25f, check.blockMask).has_value();
}

}  // namespace game
