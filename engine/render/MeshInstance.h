#pragma once
#include <glm/vec3.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshKind.h"
#include "engine/runtime/Component.h"

namespace rv {

// Draws one primitive shape at its object's place. A model is a tree of
// objects with a MeshInstance each (see ModelBuilder).
class MeshInstance : public Component {
  public:
    MeshInstance() = default;
    MeshInstance(MeshKind kind, glm::vec3 shapeSize, Material shapeMaterial)
        : mesh(kind), size(shapeSize), material(std::move(shapeMaterial)) {}

    MeshKind mesh = MeshKind::Box;
    glm::vec3 size{1.0f};    // see MeshKind for what each number means
    glm::vec3 offset{0.0f};  // where the shape sits in its object
    Material material;
    bool castShadows = true;
};

}  // namespace rv
