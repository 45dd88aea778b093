#pragma once
#include <btBulletCollisionCommon.h>

#include <memory>

namespace rv {

// A collider's Bullet shape with whatever the shape refers to but does not
// own (a triangle mesh's vertex arrays). Members die in reverse order, so the
// shape goes before the data it reads.
struct ColliderShape {
    std::shared_ptr<const void> data;
    std::unique_ptr<btStridingMeshInterface> mesh;
    std::unique_ptr<btCollisionShape> shape;
};

}  // namespace rv
