#pragma once
#include <glm/vec4.hpp>

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"

namespace game {

// How a weapon model is drawn in first person.
enum class WeaponLook { Pistol, Rifle, Carbine, Smg, Shotgun, Sniper, Minigun, Lmg, Grenade };

struct GunModelParts {
    rv::Ref<rv::SceneObject> model;    // the whole model: hidden while a scope is up
    rv::Ref<rv::SceneObject> muzzle;   // where shots and tracers leave
    rv::Ref<rv::SceneObject> flash;    // the muzzle flash, switched off between shots
    rv::Ref<rv::SceneObject> spinner;  // the barrels of a rotary gun, or none
};

struct GunModelColours {
    // Light enough to read in the shade the view mostly sees them in.
    glm::vec4 metal{0.26f, 0.27f, 0.29f, 1.0f};
    glm::vec4 furniture{0.46f, 0.3f, 0.17f, 1.0f};  // wood or polymer
    glm::vec4 sleeve{0.36f, 0.4f, 0.26f, 1.0f};
    glm::vec4 glove{0.42f, 0.34f, 0.24f, 1.0f};
};

// A first-person weapon with the arms holding it, made of primitives, under
// `parent` and on its layer. The model looks down -Z; the camera sits behind it.
GunModelParts BuildGunModel(rv::SceneObject& parent, WeaponLook look, const GunModelColours& colours = {});

}  // namespace game
