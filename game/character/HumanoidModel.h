#pragma once
#include <glm/vec4.hpp>

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"

namespace game {

// What a soldier wears on the head: the first thing that tells kinds apart
// at a distance.
enum class Headgear {
    Helmet,       // a round combat helmet with goggles
    Boonie,       // a wide-brimmed soft hat
    Cap,          // a peaked cap
    Beret,        // a beret pulled to one side
    HeavyHelmet,  // a big helmet with a glowing visor and a neck guard
};

// What a soldier wears over the shirt: it sets the shape of the chest.
enum class BodyKit {
    ChestRig,      // a light vest with magazine pouches
    PlateCarrier,  // a square armour vest with shoulder straps
    HeavyArmour,   // thick plates, shoulder pads and a groin plate
};

// The weapon a soldier carries, by its outline.
enum class CarriedGun {
    Rifle,    // a long rifle with a wooden stock
    Carbine,  // a short carbine with a sight on top
    Rotary,   // a rotary gun held at the hip
};

// The colours and build of a soldier made of primitives.
struct HumanoidLook {
    glm::vec4 uniform{0.36f, 0.33f, 0.24f, 1.0f};  // shirt and trousers
    glm::vec4 vest{0.22f, 0.22f, 0.18f, 1.0f};
    glm::vec4 skin{0.78f, 0.6f, 0.47f, 1.0f};
    glm::vec4 helmet{0.25f, 0.27f, 0.2f, 1.0f};
    glm::vec4 boots{0.12f, 0.1f, 0.08f, 1.0f};
    glm::vec4 gunMetal{0.13f, 0.13f, 0.14f, 1.0f};
    // The side's colour: an armband, a scarf and the visor, bright enough to
    // read across a map.
    glm::vec4 accent{0.0f};
    float scale = 1.0f;  // a boss is bigger
    float bulk = 1.0f;   // width of the chest and arms: a gunner is broad
    // Light of its own, as a share of each colour, so a soldier in shade or
    // far off is still a figure and not a dark speck.
    float fill = 0.0f;
    bool armed = true;
    bool heavyGun = false;  // a rotary gun instead of a rifle
    bool mask = false;      // a balaclava instead of a bare face
    bool backpack = false;  // an ammunition pack on the back
    bool marker = false;    // a glowing chevron over the head, in the accent colour
    Headgear headgear = Headgear::Helmet;
    BodyKit kit = BodyKit::ChestRig;
    CarriedGun gun = CarriedGun::Rifle;  // a heavy gun is always the rotary
};

// The joints of a built soldier, for posing and for hanging body-part
// colliders on. `model` is the posed root (the animator's object).
struct HumanoidParts {
    rv::Ref<rv::SceneObject> model, hips, torso, head, armL, armR, foreL, foreR, legL, legR, shinL, shinR,
        gun, muzzle, assistPoint, marker;
};

// Builds the soldier under `root` (whose origin is the feet), facing -Z.
HumanoidParts BuildHumanoid(rv::SceneObject& root, const HumanoidLook& look);

}  // namespace game
