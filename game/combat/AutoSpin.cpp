/*
 * Turns the object about its parent's vertical axis, scaled by frame time, so speed does not
 * depend on frame rate.
 */
#include "game/combat/AutoSpin.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"

namespace game {

void AutoSpin::OnFrame() {
    rv::SceneObject& o = Object();
    o.localRotation =
        glm::angleAxis(glm::radians(degreesPerSecond * GetTime().delta), glm::vec3(0.0f, 1.0f, 0.0f)) *
        o.localRotation;
}

}  // namespace game
