#pragma once
#include <glm/vec3.hpp>

namespace rv {

class Collider;
class SceneObject;

// The nearest hit of a cast. The pointers stay valid until colliders are
// added, removed or destroyed; keep a Ref to hold on to them longer.
struct RayHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;  // the collider's object
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit surface normal at the point
    float distance = 0.0f;   // along the cast from its origin
};

}  // namespace rv
