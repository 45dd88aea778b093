#include "game/menus/Rotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/SceneObject.h"

namespace game {

namespace {

glm::vec3 AxisOf(RotateAxis axis) {
    switch (axis) {
        case RotateAxis::x:
            return {1.0f, 0.0f, 0.0f};
        case RotateAxis::z:
            return {0.0f, 0.0f, 1.0f};
        case RotateAxis::y:
            break;
    }
    return {0.0f, 1.0f, 0.0f};
}

}  // namespace

void Rotate::OnFrame() {
    rv::SceneObject& o = Object();
    // Multiplied on the right: the object's own axis, whatever its turn.
    o.localRotation = glm::normalize(o.localRotation * glm::angleAxis(glm::radians(speed), AxisOf(_axis)));
}

}  // namespace game
