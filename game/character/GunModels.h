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
    glm::vec4 metal{0.11f, 0.11f, 0.12f, 1.0f};
    glm::vec4 furniture{0.34f, 0.22f, 0.12f, 1.0f};  // wood or polymer
    glm::vec4 sleeve{0.2f, 0.24f, 0.16f, 1.0f};
    glm::vec4 glove{0.08f, 0.08f, 0.08f, 1.0f};
};

// A first-person weapon with the arms holding it, made of primitives, under
// `parent` and on its layer. The model looks down -Z; the camera sits behind it.
GunModelParts BuildGunModel(rv::SceneObject& parent, WeaponLook look, const GunModelColours& colours = {});

}  // namespace game
