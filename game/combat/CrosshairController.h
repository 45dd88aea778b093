#pragma once
#include <glm/vec4.hpp>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace rv {
class Image;
}

namespace game {

// The crosshair images and their two colours: normal, and aimed at an enemy.
class CrosshairController : public rv::Component {
  public:
    std::vector<rv::Ref<rv::Image>> imgsCrossHair;
    glm::vec4 normalcolor{1.0f, 1.0f, 1.0f, 0.9f};
    glm::vec4 aimedColor{1.0f, 0.2f, 0.15f, 1.0f};

    void SetNormalColor();
    void SetAimedColor();
    bool IsAimed() const { return m_aimed; }

    // The gap of the crosshair lines in canvas units; the weapon's spread
    // and walking widen it.
    float gap = 10.0f;
    void SetSpread(float spreadDegrees, bool walking);

    void OnFrame() override;

  private:
    bool m_aimed = false;
    float m_targetGap = 10.0f;
};

}  // namespace game
