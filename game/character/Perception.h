#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

namespace rv {
class PhysicsWorld;
}

namespace game {

// One look from an NPC's eyes.
struct SightCheck {
    glm::vec3 eye{0.0f};
    glm::vec3 forward{0.0f, 0.0f, -1.0f};
    float fieldOfViewDegrees = 120.0f;
    float range = 45.0f;
    float nearSense = 2.5f;  // this close, a character is noticed behind the back too
    uint32_t blockMask = 0xFFFFFFFFu;
};

// Whether `point` is within the sight cone and range and nothing of
// blockMask stands between. Without a physics world only cone and range count.
bool Sees(rv::PhysicsWorld* physics, const SightCheck& check, const glm::vec3& point);

// Whether a point is inside the cone alone (no line of sight).
bool InSightCone(const SightCheck& check, const glm::vec3& point);

}  // namespace game
