/*
 * Builds the quaternion between two unit directions, with the nearly equal and nearly opposite
 * cases taken out before the general formula.
 */
#pragma once
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace game {

// The shortest turn taking unit vector a onto unit vector b.
inline glm::quat RotationFromTo(const glm::vec3& a, const glm::vec3& b) {
    const float d = glm::dot(a, b);
    if (d > 0.9999f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (d < -0.9999f) {
        const glm::vec3 axis =
            std::abs(a.x) < 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(glm::cross(a, axis)));
    }
    const glm::vec3 c = glm::cross(a, b);
    // At a right angle d is 0, so (1, c) normalizes to the 45-degree half-angle form.
    return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

}  // namespace game
