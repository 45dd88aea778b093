/*
 * Points its object at the target after the frame's update, provided there is a target,
 * isAimAssist is set and the stored setting equals 1. SetTarget supplies the first two; otherwise
 * the rotation is left alone.
 */
#include "game/combat/AimAssist.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/SceneObject.h"
#include "game/core/GameConfiguration.h"

namespace game {

void AimAssist::SetTarget(rv::SceneObject* t) {
    target.Reset(t);
    isAimAssist = true;
}

void AimAssist::OnFirstFrame() {
    GameConfiguration::SetintegerGameValue(GameConfiguration::gameAimAsistKey, 1);
}

void AimAssist::OnAfterFrame() {
    rv::SceneObject* t = target.Get();
    if (!t || !isAimAssist) return;
    if (GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameAimAsistKey) != 1) return;
    rv::SceneObject& self = Object();
    const glm::vec3 to = t->Position() - self.Position();
    if (glm::length(to) < 1e-5f) return;
    // Face the target: our forward (-Z) along the line to it.
    const glm::vec3 forward = glm::normalize(to);
    // quatLookAt needs an up vector that is not parallel to forward, so a nearly vertical aim uses
    // Z.
    const glm::vec3 up =
        std::abs(forward.y) > 0.999f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    self.SetRotation(glm::quatLookAt(forward, up));
}

}  // namespace game
