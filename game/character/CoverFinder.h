#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>

namespace rv {
class NavMesh;
class PhysicsWorld;
class Random;
}  // namespace rv

namespace game {

struct CoverQuery {
    glm::vec3 self{0.0f};    // the NPC's feet
    glm::vec3 threat{0.0f};  // the point it hides from (the enemy's eyes or chest)
    float minRadius = 2.0f;
    float maxRadius = 9.0f;
    int samples = 16;
    float crouchHeight = 0.85f;  // hidden at this height
    float standHeight = 1.45f;   // and, ideally, able to shoot over the cover standing
    float minThreatDistance = 5.0f;
    uint32_t blockMask = 0xFFFFFFFFu;
};

// A spot near the NPC where the threat cannot see it crouched, on the
// navigation mesh when there is one; preferring spots it can shoot from
// standing, then nearer ones. Nothing when no spot hides it.
std::optional<glm::vec3> FindCoverSpot(rv::PhysicsWorld* physics, const rv::NavMesh* mesh,
                                       const CoverQuery& query, rv::Random& random);

}  // namespace game
