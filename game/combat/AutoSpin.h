#pragma once
#include "engine/runtime/Component.h"

namespace game {

// Spins its object about its vertical axis: a model on show in a store.
class AutoSpin : public rv::Component {
  public:
    float degreesPerSecond = 30.0f;
    void OnFrame() override;
};

}  // namespace game
