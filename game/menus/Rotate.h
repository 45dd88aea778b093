#pragma once
#include <cstdint>

#include "engine/runtime/Component.h"

namespace game {

enum class RotateAxis : int32_t { x = 0, y = 1, z = 2 };

// Turns its object about one of its own axes by `speed` degrees every frame:
// a model on show in the menu scene. The step is per frame, not per second.
class Rotate : public rv::Component {
  public:
    RotateAxis _axis = RotateAxis::y;
    float speed = 0.5f;

    void OnFrame() override;
};

}  // namespace game
