#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Sequence.h"
#include "engine/ui/TweenRunner.h"

namespace game {

// Slides its widget from startPos to moveToPos each time it is enabled, and
// again every 3 to 5 s when asked to repeat.
class UIElementAnimationController : public rv::Component {
  public:
    glm::vec3 startPos{0.0f};
    glm::vec3 moveToPos{0.0f};
    float speed = 0.1f;  // seconds the slide lasts
    float startWait = 0.0f;
    rv::Ease type = rv::Ease::OutBack;
    bool repeat = false;

    void SetStartPos(const glm::vec3& position) { startPos = position; }

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    rv::Sequence Animate();
    uint64_t m_sequence = 0;
};

}  // namespace game
