#pragma once
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <btBulletCollisionCommon.h>

#include <glm/mat4x4.hpp>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RigidBody.h"

namespace rv {

// What a collider keeps in the Bullet world, and the settings it was built
// with, so a change of any of them is noticed and rebuilt.
struct Collider::Body {
    std::unique_ptr<ColliderShape> shape;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody when `rigid` is set
    btRigidBody* rigid = nullptr;
    RigidBody* rigidBody = nullptr;  // set on the carrier of a RigidBody
    BodyKind kind = BodyKind::Static;
    glm::mat4 placedFrom{0.0f};  // the object matrix of the last placement
    // The World's placement stamp count when placedFrom was last checked: a
    // body whose object and ancestors carry no newer stamp has not moved.
    uint64_t placedStamp = 0;
    glm::vec3 scale{1.0f};
    ShapeSignature signature{};
    glm::vec3 center{0.0f};
    bool trigger = false;
    bool queryOnly = false;  // kept out of the simulation, in the query-only set
    int layer = 0;
    RigidBodySettings settings;
};

// Position, rotation and scale of a world matrix without shear.
struct Placement {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};
Placement Decompose(const glm::mat4& m);

}  // namespace rv
