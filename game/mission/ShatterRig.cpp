/*
 * Swaps a model for a cube-shaped grid of physics boxes, throws them outward from its centre and
 * switches the model off. Shatter sizes the grid from the model's shape, and each fragment
 * schedules its own removal.
 */
#include "game/mission/ShatterRig.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshInstance.h"
#include "engine/runtime/World.h"

namespace game {

ShatterRig* ShatterRig::Find(const rv::World& world) {
    return world.FindComponent<ShatterRig>();
}

int ShatterRig::Shatter(rv::SceneObject& model) {
    // The look comes from the model's first shape; a model without one breaks
    // into plain crates of a metre.
    const rv::MeshInstance* shape = model.Find<rv::MeshInstance>();
    const glm::vec3 size = shape ? shape->size * model.localScale : glm::vec3(1.0f);
    const glm::vec3 centre = model.Position() + (shape ? shape->offset : glm::vec3(0.0f));
    // The clamp keeps the division below away from zero and the count between 1 and 64 fragments.
    const int n = std::clamp(piecesPerSide, 1, 4);
    const glm::vec3 piece = size / static_cast<float>(n);
    rv::Random& random = GetWorld().GetRandom();

    int thrown = 0;
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z) {
                // Centre of the piece as a fraction of the whole size: with n = 2 each axis gives
                // -0.25 or 0.25.
                const glm::vec3 cell = (glm::vec3(x, y, z) + 0.5f) / static_cast<float>(n) - 0.5f;
                rv::SceneObject& fragment = GetWorld().CreateObject("Fragment");
                fragment.SetPosition(centre + cell * size);
                fragment.SetRotation(model.Rotation());
                auto& renderer = fragment.Add<rv::MeshInstance>();
                renderer.mesh = rv::MeshKind::Box;
                // Pieces are a little smaller than their cells, which leaves gaps between
                // neighbours at the start.
                renderer.size = piece * 0.92f;
                if (shape) renderer.material = shape->material;
                fragment.Add<rv::BoxCollider>(piece * 0.92f);
                auto& body = fragment.Add<rv::RigidBody>();
                body.mass = 0.4f;
                // An odd n has a cell right at the centre, and a zero vector can't be normalized,
                // so that piece goes straight up.
                const glm::vec3 outward =
                    cell == glm::vec3(0.0f) ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::normalize(cell);
                body.SetVelocity((outward + 0.35f * random.InUnitBall() + glm::vec3(0.0f, 0.6f, 0.0f)) *
                                 blastSpeed);
                body.SetAngularVelocity(random.InUnitBall() * 8.0f);
                // The random extra keeps the fragments from all going at the same moment.
                fragment.Destroy(fragmentLifetime + random.Between(0.0f, 0.5f));
                ++thrown;
            }
    model.SetOn(false);
    return thrown;
}

}  // namespace game
