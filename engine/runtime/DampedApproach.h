#pragma once

namespace rv {

// One critically damped smoothing step toward target, the velocity carried in
// `velocity` from frame to frame. Screen fades, popup shrinks, auto-scrolling
// panels and refill bars all move with this one step.
float DampedApproach(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace rv
