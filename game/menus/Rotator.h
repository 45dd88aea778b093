#pragma once
#include <functional>

#include "engine/runtime/Component.h"

namespace game {

// Swings its object about the vertical: every frame the heading grows by
// curve(time) x `speed` degrees, time counting the frames' seconds, and the
// object is left upright (no pitch, no roll). A curve that swings about zero
// sways the object to and fro; a constant one turns it steadily.
class Rotator : public rv::Component {
  public:
    std::function<float(float)> curve;
    float speed = 1.0f;
    float time = 0.0f;

    // The object's turn about the vertical, in degrees, as the frame leaves it.
    float Heading() const;

    void OnFrame() override;
};

}  // namespace game
