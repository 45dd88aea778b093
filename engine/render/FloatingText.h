#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/runtime/Component.h"

namespace rv {

// A number (or any text) that rises from a point and fades away, then
// removes its object: the floating damage of a hit.
class FloatingText : public Component {
  public:
    float lifetime = 1.1f;
    float riseSpeed = 1.6f;  // metres per second
    float popScale = 1.6f;   // starts this much bigger and settles, for a punch

    static SceneObject& Spawn(World& world, const glm::vec3& position, std::string text,
                              glm::vec4 colour = {1.0f, 0.85f, 0.2f, 1.0f}, float fontSize = 30.0f);

    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    float m_age = 0.0f;
    float m_baseSize = 0.0f;
};

}  // namespace rv
