/*
 * Picks random shot directions and casts rays that pass through one ignored object tree. Nothing
 * is kept between calls. The cone's result has unit length, which the ray stepping needs from its
 * direction.
 */
#include "game/character/Ballistics.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/SceneObject.h"

namespace game {

glm::vec3 RandomInCone(const glm::vec3& direction, float halfAngleDegrees, rv::Random& random) {
    const glm::vec3 d =
        glm::length(direction) > 1e-6f ? glm::normalize(direction) : glm::vec3(0.0f, 0.0f, -1.0f);
    if (halfAngleDegrees <= 0.0f) return d;
    const float cosMax = std::cos(glm::radians(halfAngleDegrees));
    // Uniform in the cosine, not the angle, so equal areas get equal odds: at 60 degrees a draw of
    // 0.5 gives z 0.75, about 41 degrees off.
    const float z = cosMax + (1.0f - cosMax) * random.Between(0.0f, 1.0f);
    const float phi = random.Between(0.0f, glm::two_pi<float>());
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    // A helper parallel to d would make the cross product zero and its normalisation NaN.
    const glm::vec3 helper =
        std::abs(d.y) < 0.95f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 u = glm::normalize(glm::cross(d, helper));
    const glm::vec3 v = glm::cross(d, u);
    return glm::normalize(d * z + u * (r * std::cos(phi)) + v * (r * std::sin(phi)));
}

std::optional<rv::RayHit> RayTestIgnoring(rv::PhysicsWorld& physics, const glm::vec3& origin,
                                          const glm::vec3& direction, float maxDistance, uint32_t mask,
                                          const rv::SceneObject* ignore) {
    glm::vec3 from = origin;
    float left = maxDistance;
    float travelled = 0.0f;
    for (int i = 0; i < 6 && left > 0.0f; ++i) {
        auto hit = physics.RayTest(from, direction, left, mask);
        if (!hit) return std::nullopt;
        if (!ignore || !hit->object || !(hit->object == ignore || hit->object->IsDescendantOf(*ignore))) {
            // The hit counts from the latest restart: 0.32 travelled plus 5 gives 5.32.
            hit->distance += travelled;
            return hit;
        }
        // Restarts just past the surface, so the same one is not met again.
        const float step = hit->distance + 0.02f;
        from += direction * step;
        travelled += step;
        left -= step;
    }
    return std::nullopt;
}

}  // namespace game
