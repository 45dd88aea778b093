#pragma once
#include <glm/vec4.hpp>

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"

namespace game {

// The colours and build of a soldier made of primitives.
struct HumanoidLook {
    glm::vec4 uniform{0.36f, 0.33f, 0.24f, 1.0f};  // shirt and trousers
    glm::vec4 vest{0.22f, 0.22f, 0.18f, 1.0f};
    glm::vec4 skin{0.78f, 0.6f, 0.47f, 1.0f};
    glm::vec4 helmet{0.25f, 0.27f, 0.2f, 1.0f};
    glm::vec4 boots{0.12f, 0.1f, 0.08f, 1.0f};
    glm::vec4 gunMetal{0.13f, 0.13f, 0.14f, 1.0f};
    float scale = 1.0f;  // a boss is bigger
    bool armed = true;
    bool heavyGun = false;  // a rotary gun instead of a rifle
    bool mask = false;      // a balaclava instead of a bare face
};

// The joints of a built soldier, for posing and for hanging body-part
// colliders on. `model` is the posed root (the animator's object).
struct HumanoidParts {
    rv::Ref<rv::SceneObject> model, hips, torso, head, armL, armR, foreL, foreR, legL, legR, shinL, shinR,
        gun, muzzle, assistPoint;
};

// Builds the soldier under `root` (whose origin is the feet), facing -Z.
HumanoidParts BuildHumanoid(rv::SceneObject& root, const HumanoidLook& look);

}  // namespace game
