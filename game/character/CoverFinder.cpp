/*
 * Tries points on rings around the NPC and keeps the lowest-scoring one that hides it. A candidate
 * goes through mesh snapping, a threat distance test, a clear-path ray and a crouch-height ray
 * before it is scored. Failing any of them drops it.
 */
#include "game/character/CoverFinder.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Random.h"

namespace game {

namespace {
// The ray stops 0.1 short so that a surface at the target does not count. Points closer than that
// are never blocked, which also avoids dividing by zero.
bool Blocked(rv::PhysicsWorld& physics, const glm::vec3& from, const glm::vec3& to, uint32_t mask) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    if (length < 0.1f) return false;
    return physics.RayTest(from, d / length, length - 0.1f, mask).has_value();
}
}  // namespace

std::optional<glm::vec3> FindCoverSpot(rv::PhysicsWorld* physics, const rv::NavMesh* mesh,
                                       const CoverQuery& q, rv::Random& random) {
    if (!physics || q.samples <= 0) return std::nullopt;
    std::optional<glm::vec3> best;
    float bestScore = 1e9f;
    const float start = random.Between(0.0f, glm::two_pi<float>());
    for (int i = 0; i < q.samples; ++i) {
        const float angle =
            start + glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(q.samples);
        // Cycles through three rings: 2, 5.5 and 9 with the default radii.
        const float radius = q.minRadius + (q.maxRadius - q.minRadius) * (static_cast<float>(i % 3) / 2.0f);
        glm::vec3 p = q.self + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * radius;
        if (mesh) {
            const auto onMesh = mesh->SamplePosition(p, 1.2f);
            if (!onMesh) continue;
            p = *onMesh;
        }
        const glm::vec3 flat(p.x - q.threat.x, 0.0f, p.z - q.threat.z);
        if (glm::length(flat) < q.minThreatDistance) continue;
        // The way there must not lead through a wall.
        if (Blocked(*physics, q.self + glm::vec3(0.0f, 0.5f, 0.0f), p + glm::vec3(0.0f, 0.5f, 0.0f),
                    q.blockMask))
            continue;
        if (!Blocked(*physics, q.threat, p + glm::vec3(0.0f, q.crouchHeight, 0.0f), q.blockMask)) continue;
        const bool canShoot =
            !Blocked(*physics, q.threat, p + glm::vec3(0.0f, q.standHeight, 0.0f), q.blockMask);
        // Lacking a standing shot costs 6: such a spot 3 away scores 9 and loses to a shooting
        // spot 8 away.
        const float score = glm::distance(q.self, p) + (canShoot ? 0.0f : 6.0f);
        if (score < bestScore) {
            bestScore = score;
            best = p;
        }
    }
    return best;
}

}  // namespace game
