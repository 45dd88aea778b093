#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/physics/RayHit.h"

namespace rv {
class PhysicsWorld;
class Random;
class SceneObject;
}  // namespace rv

namespace game {

// A direction drawn uniformly inside the cone of the given half-angle around `direction`.
glm::vec3 RandomInCone(const glm::vec3& direction, float halfAngleDegrees, rv::Random& random);

// The nearest hit along the ray that is not part of `ignore`'s object tree
// (a shooter never hits its own body parts).
std::optional<rv::RayHit> RayTestIgnoring(rv::PhysicsWorld& physics, const glm::vec3& origin,
                                          const glm::vec3& direction, float maxDistance, uint32_t mask,
                                          const rv::SceneObject* ignore);

}  // namespace game
