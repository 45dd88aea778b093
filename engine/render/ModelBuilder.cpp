/*
 * Creates child objects that each carry one MeshInstance, and sets layers over whole object trees.
 */
#include "engine/render/ModelBuilder.h"

#include "engine/render/MeshInstance.h"
#include "engine/runtime/SceneObject.h"

namespace rv {

// Only a reference is kept, so the root must outlive the builder.
ModelBuilder::ModelBuilder(SceneObject& root) : m_root(root) {}

SceneObject& ModelBuilder::Part(const std::string& name, MeshKind kind, glm::vec3 size, glm::vec3 position,
                                const Material& material, glm::vec3 eulerDegrees) {
    return Part(m_root, name, kind, size, position, material, eulerDegrees);
}

SceneObject& ModelBuilder::Part(SceneObject& parent, const std::string& name, MeshKind kind, glm::vec3 size,
                                glm::vec3 position, const Material& material, glm::vec3 eulerDegrees) {
    SceneObject& part = parent.CreateChild(name);
    // The layer comes from the root even when the part hangs under another parent, and is copied
    // once; later changes to the root need SetLayerRecursively.
    part.layer = m_root.layer;
    part.localPosition = position;
    part.localRotation = glm::quat(glm::radians(eulerDegrees));
    // The size goes to the mesh and not to the object, so it does not stretch parts added below
    // this one.
    part.Add<MeshInstance>(kind, size, material);
    return part;
}

void SetLayerRecursively(SceneObject& object, int layer) {
    object.layer = layer;
    for (size_t i = 0; i < object.ChildCount(); ++i) SetLayerRecursively(*object.Child(i), layer);
}

}  // namespace rv
