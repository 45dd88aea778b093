#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshKind.h"

namespace rv {

class SceneObject;
class MeshInstance;

// Builds models as trees of primitive parts: each part is a child object
// with one MeshInstance, placed in its parent's space.
class ModelBuilder {
  public:
    // Parts go under `root` and get its layer.
    explicit ModelBuilder(SceneObject& root);

    SceneObject& Part(const std::string& name, MeshKind kind, glm::vec3 size, glm::vec3 position,
                      const Material& material, glm::vec3 eulerDegrees = glm::vec3(0.0f));
    // The same, under another part.
    SceneObject& Part(SceneObject& parent, const std::string& name, MeshKind kind, glm::vec3 size,
                      glm::vec3 position, const Material& material, glm::vec3 eulerDegrees = glm::vec3(0.0f));

    SceneObject& Root() { return m_root; }

  private:
    SceneObject& m_root;
};

// Sets the layer of an object and everything under it.
void SetLayerRecursively(SceneObject& object, int layer);

}  // namespace rv
