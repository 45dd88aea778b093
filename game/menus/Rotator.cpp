#include "game/menus/Rotator.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"

namespace game {

float Rotator::Heading() const {
    // Read from where the object looks, so a heading past 90 degrees survives
    // the round trip that Euler angles would fold.
    const glm::vec3 forward = Object().Forward();
    return glm::degrees(std::atan2(-forward.x, -forward.z));
}

void Rotator::OnFrame() {
    time += GetTime().delta;
    float step = curve ? curve(time) * speed : 0.0f;
    if (!std::isfinite(step)) step = 0.0f;  // a broken curve leaves the object where it is
    Object().SetRotation(glm::angleAxis(glm::radians(Heading() + step), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace game
