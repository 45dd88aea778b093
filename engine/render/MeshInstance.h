#pragma once
#include <algorithm>
#include <glm/vec2.hpp>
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
    // Never moves once built (map shapes, props): the renderer may merge it
    // with others of its look into one draw.
    bool stationary = false;

    // Repeats of the picture across the unit mesh's uv range.
    glm::vec2 UvScale() const {
        if (material.tilesPerMetre <= 0.0f) return material.tiling;
        const glm::vec2 faces = mesh == MeshKind::Plane  ? glm::vec2(size.x, size.z)
                                : mesh == MeshKind::Quad ? glm::vec2(size.x, size.y)
                                                         : glm::vec2(std::max(size.x, size.z), size.y);
        return material.tiling * faces * material.tilesPerMetre;
    }
};

}  // namespace rv
