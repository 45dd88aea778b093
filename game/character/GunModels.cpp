/*
 * Assembles first-person weapons, and the arms holding them, from boxes, tubes and capsules.
 * BuildGunModel creates a Model object under the parent, fills a Kit with the shared materials,
 * and switches on the look to place the parts and pick the muzzle point. The muzzle object and,
 * except for the grenade, a switched-off flash are added last from that point. Coordinates are in
 * the model's frame with the barrel toward -Z, so moving or lengthening a barrel means moving the
 * muzzle values with it.
 */
#include "game/character/GunModels.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/Billboard.h"
#include "engine/render/Material.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/ModelBuilder.h"
#include "game/character/MathUtil.h"

namespace game {

namespace {
using K = rv::MeshKind;

// Shared state of one build: the builder, the root the parts hang from, and the materials. It
// refers to a builder that is local to BuildGunModel, so it must not outlive that call.
struct Kit {
    rv::ModelBuilder& b;
    rv::SceneObject& root;
    rv::Material metal, furniture, sleeve, glove, dark;
    void Box(const char* n, glm::vec3 size, glm::vec3 at, const rv::Material& m,
             glm::vec3 euler = glm::vec3(0.0f)) {
        b.Part(root, n, K::Box, size, at, m, euler);
    }
    // The cylinder's length runs along Y, so the quarter turn about X lays it along the gun's Z
    // axis. `at` is the tube's middle, not an end: the shotgun barrel, 0.5 long at z -0.36,
    // reaches from -0.11 to -0.61.
    void Tube(const char* n, float diameter, float length, glm::vec3 at, const rv::Material& m) {
        b.Part(root, n, K::Cylinder, {diameter, length, diameter}, at, m, {90.0f, 0.0f, 0.0f});
    }
    // A capsule from one point to another.
    void Limb(const char* n, glm::vec3 from, glm::vec3 to, float thickness, const rv::Material& m) {
        // The capsule is centred between the points and made one thickness longer than their
        // distance, so it runs half a thickness past both. The points must differ, as the
        // direction comes from dividing by that distance.
        const glm::vec3 d = to - from;
        const float length = glm::length(d);
        rv::SceneObject& part =
            b.Part(root, n, K::Capsule, {thickness, length + thickness, thickness}, (from + to) * 0.5f, m);
        part.localRotation = RotationFromTo(glm::vec3(0.0f, 1.0f, 0.0f), d / length);
    }
    // A gloved hand and the sleeved forearm running from it down out of the
    // view toward the elbow.
    void Arm(const char* n, glm::vec3 hand, glm::vec3 elbow) {
        b.Part(root, n, K::Box, {0.075f, 0.085f, 0.11f}, hand, glove);
        // The gloved wrist runs from 0.05 to 0.14 along the line to the elbow and the sleeve
        // starts at 0.12, so the 0.02 overlap hides the seam. Hand and elbow must not coincide, or
        // there is no direction to normalize.
        Limb(n, hand + glm::normalize(elbow - hand) * 0.05f, hand + glm::normalize(elbow - hand) * 0.14f,
             0.07f, glove);
        Limb(n, hand + glm::normalize(elbow - hand) * 0.12f, elbow, 0.09f, sleeve);
    }
};

// Common body of the Rifle, Carbine and Lmg looks. The barrel's rear stays at z -0.3 while
// `length` pushes the tip forward: 0.3 ends at -0.6, 0.2 at -0.5. The front sight follows, set
// back from the tip. `magCurve` is a tilt in degrees of a straight box, so the magazine itself
// does not bend.
void Rifle(Kit& k, float length, bool wood, float magCurve) {
    const rv::Material& furniture = wood ? k.furniture : k.dark;
    k.Box("Receiver", {0.05f, 0.075f, 0.3f}, {0.0f, 0.0f, 0.0f}, k.metal);
    k.Box("Handguard", {0.058f, 0.065f, 0.18f}, {0.0f, -0.002f, -0.22f}, furniture);
    k.Tube("Barrel", 0.022f, length, {0.0f, 0.01f, -0.3f - length * 0.5f}, k.metal);
    k.Box("Magazine", {0.038f, 0.15f, 0.065f}, {0.0f, -0.1f, -0.07f}, k.metal, {-magCurve, 0.0f, 0.0f});
    k.Box("Grip", {0.036f, 0.095f, 0.045f}, {0.0f, -0.075f, 0.08f}, k.dark, {18.0f, 0.0f, 0.0f});
    k.Box("Stock", {0.045f, 0.08f, 0.17f}, {0.0f, -0.025f, 0.23f}, furniture, {-4.0f, 0.0f, 0.0f});
    k.Box("FrontSight", {0.008f, 0.035f, 0.012f}, {0.0f, 0.05f, -0.28f - length * 0.8f}, k.metal);
    k.Box("RearSight", {0.022f, 0.014f, 0.012f}, {0.0f, 0.043f, 0.05f}, k.metal);
}
}  // namespace

// The refs filled in depend on the look: `model` and `muzzle` are set for each one, `spinner` for
// the Minigun alone, and `flash` for all but the Grenade, so callers must test those two before
// use.
GunModelParts BuildGunModel(rv::SceneObject& parent, WeaponLook look, const GunModelColours& c) {
    GunModelParts parts;
    rv::SceneObject& root = parent.CreateChild("Model");
    root.layer = parent.layer;
    parts.model.Reset(&root);
    rv::ModelBuilder b(root);
    Kit k{b,
          root,
          rv::Material::Metal(c.metal),
          rv::Material::Coloured(c.furniture, 0.25f),
          rv::Material::Coloured(c.sleeve, 0.05f),
          rv::Material::Coloured(c.glove, 0.1f),
          rv::Material::Coloured({0.15f, 0.15f, 0.16f, 1.0f}, 0.3f)};
    // Starting values for the muzzle point. Each case sets its own z, but y is replaced just by
    // Pistol, Shotgun and Minigun; the others keep 0.01.
    float muzzleZ = -0.5f;
    float muzzleY = 0.01f;

    switch (look) {
        case WeaponLook::Pistol:
            k.Box("Slide", {0.032f, 0.04f, 0.19f}, {0.0f, 0.025f, -0.02f}, k.metal);
            k.Box("Frame", {0.03f, 0.025f, 0.15f}, {0.0f, -0.005f, -0.01f}, k.dark);
            k.Box("Grip", {0.032f, 0.11f, 0.05f}, {0.0f, -0.06f, 0.05f}, k.dark, {15.0f, 0.0f, 0.0f});
            // Notch and post: aimed, the post's tip sits in the notch on the view's centre.
            k.Box("RearSightLeft", {0.009f, 0.012f, 0.01f}, {-0.0115f, 0.051f, 0.068f}, k.dark);
            k.Box("RearSightRight", {0.009f, 0.012f, 0.01f}, {0.0115f, 0.051f, 0.068f}, k.dark);
            // The post shares height and y with the rear pair, so the three tops line up at 0.057.
            // The rear blocks' inner edges at x -0.007 and 0.007 leave a gap of 0.014 for this
            // 0.005 post.
            k.Box("FrontSight", {0.005f, 0.012f, 0.008f}, {0.0f, 0.051f, -0.105f}, k.dark);
            k.Arm("RightArm", {0.0f, -0.07f, 0.075f}, {0.1f, -0.32f, 0.3f});
            k.Arm("LeftArm", {-0.035f, -0.08f, 0.05f}, {-0.2f, -0.33f, 0.25f});
            muzzleZ = -0.13f;
            muzzleY = 0.025f;
            break;
        case WeaponLook::Rifle:
        case WeaponLook::Carbine:
        case WeaponLook::Lmg:
            Rifle(k, look == WeaponLook::Carbine ? 0.2f : 0.3f, look == WeaponLook::Rifle,
                  look == WeaponLook::Rifle ? 18.0f : 5.0f);
            // These come on top of the rifle body, which keeps its own magazine.
            if (look == WeaponLook::Lmg) {
                k.Box("BoxMag", {0.09f, 0.1f, 0.1f}, {-0.06f, -0.09f, -0.05f}, k.dark);
                k.Box("Handle", {0.02f, 0.05f, 0.12f}, {0.0f, 0.07f, -0.12f}, k.dark);
                k.Tube("Bipod", 0.015f, 0.22f, {0.0f, -0.04f, -0.5f}, k.metal);
            }
            k.Arm("RightArm", {0.0f, -0.085f, 0.1f}, {0.12f, -0.34f, 0.34f});
            k.Arm("LeftArm", {-0.01f, -0.055f, -0.22f}, {-0.2f, -0.32f, 0.02f});
            // Repeats the length choice passed to Rifle above, so that the muzzle lands on the
            // barrel's tip; change both together.
            muzzleZ = -0.3f - (look == WeaponLook::Carbine ? 0.2f : 0.3f);
            break;
        case WeaponLook::Smg:
            k.Box("Receiver", {0.05f, 0.07f, 0.26f}, {0.0f, 0.0f, 0.0f}, k.metal);
            k.Tube("Barrel", 0.03f, 0.1f, {0.0f, 0.005f, -0.18f}, k.metal);
            k.Box("Magazine", {0.03f, 0.16f, 0.04f}, {0.0f, -0.11f, -0.08f}, k.metal, {-6.0f, 0.0f, 0.0f});
            k.Box("Grip", {0.035f, 0.09f, 0.045f}, {0.0f, -0.07f, 0.07f}, k.dark, {18.0f, 0.0f, 0.0f});
            k.Box("Stock", {0.03f, 0.06f, 0.18f}, {0.0f, 0.0f, 0.2f}, k.dark);
            k.Arm("RightArm", {0.0f, -0.08f, 0.09f}, {0.12f, -0.34f, 0.33f});
            k.Arm("LeftArm", {-0.01f, -0.05f, -0.1f}, {-0.2f, -0.32f, 0.1f});
            muzzleZ = -0.24f;
            break;
        case WeaponLook::Shotgun:
            k.Box("Receiver", {0.055f, 0.07f, 0.22f}, {0.0f, 0.0f, 0.0f}, k.metal);
            k.Tube("Barrel", 0.028f, 0.5f, {0.0f, 0.015f, -0.36f}, k.metal);
            k.Tube("Tube", 0.024f, 0.4f, {0.0f, -0.018f, -0.3f}, k.metal);
            k.Box("Pump", {0.05f, 0.045f, 0.14f}, {0.0f, -0.02f, -0.27f}, k.furniture);
            k.Box("Stock", {0.045f, 0.09f, 0.26f}, {0.0f, -0.03f, 0.23f}, k.furniture, {-6.0f, 0.0f, 0.0f});
            k.Arm("RightArm", {0.0f, -0.08f, 0.11f}, {0.12f, -0.34f, 0.35f});
            // The left hand shares z -0.27 with the pump, which puts it on the grip.
            k.Arm("LeftArm", {-0.01f, -0.05f, -0.27f}, {-0.2f, -0.32f, -0.02f});
            muzzleZ = -0.61f;
            muzzleY = 0.015f;
            break;
        case WeaponLook::Sniper:
            k.Box("Receiver", {0.05f, 0.07f, 0.3f}, {0.0f, 0.0f, 0.0f}, k.metal);
            k.Tube("Barrel", 0.025f, 0.55f, {0.0f, 0.01f, -0.42f}, k.metal);
            k.Tube("Brake", 0.04f, 0.06f, {0.0f, 0.01f, -0.7f}, k.metal);
            k.Tube("Scope", 0.045f, 0.3f, {0.0f, 0.075f, -0.03f}, k.dark);
            k.Tube("ScopeBell", 0.06f, 0.06f, {0.0f, 0.075f, -0.19f}, k.dark);
            k.Box("Magazine", {0.04f, 0.08f, 0.08f}, {0.0f, -0.07f, -0.04f}, k.metal);
            k.Box("Stock", {0.05f, 0.1f, 0.28f}, {0.0f, -0.03f, 0.27f}, k.furniture);
            k.Box("Bolt", {0.05f, 0.015f, 0.015f}, {0.04f, 0.02f, 0.08f}, k.metal);
            k.Arm("RightArm", {0.0f, -0.085f, 0.11f}, {0.12f, -0.34f, 0.35f});
            k.Arm("LeftArm", {-0.01f, -0.055f, -0.22f}, {-0.2f, -0.32f, 0.02f});
            // The brake spans z -0.67 to -0.73 and covers the barrel's end at -0.695; the muzzle
            // sits 0.01 ahead of it.
            muzzleZ = -0.74f;
            break;
        // The braces are needed: without them the next case label would jump past the initialised
        // `spinner`, which C++ rejects.
        case WeaponLook::Minigun: {
            k.Box("Body", {0.14f, 0.14f, 0.34f}, {0.0f, -0.02f, 0.05f}, k.dark);
            k.Box("Handle", {0.03f, 0.08f, 0.16f}, {0.0f, 0.1f, 0.0f}, k.metal);
            // The barrels get an object of their own, placed on their common axis, so turning it
            // about Z spins the cluster while the body and arms stay still.
            rv::SceneObject& spinner = root.CreateChild("Barrels");
            spinner.layer = root.layer;
            spinner.localPosition = {0.0f, -0.02f, -0.35f};
            for (int i = 0; i < 6; ++i) {
                // Six barrels 60 degrees apart on a circle of radius 0.04: i = 0 lies at x 0.04, i
                // = 3 at x -0.04. Their outer edges reach 0.051 from the axis, just inside the
                // clamp's 0.055.
                const float a = glm::two_pi<float>() * static_cast<float>(i) / 6.0f;
                b.Part(spinner, "Barrel", K::Cylinder, {0.022f, 0.5f, 0.022f},
                       {std::cos(a) * 0.04f, std::sin(a) * 0.04f, 0.0f}, k.metal, {90.0f, 0.0f, 0.0f});
            }
            b.Part(spinner, "Clamp", K::Cylinder, {0.11f, 0.02f, 0.11f}, {0.0f, 0.0f, -0.15f}, k.dark,
                   {90.0f, 0.0f, 0.0f});
            parts.spinner.Reset(&spinner);
            k.Box("Drum", {0.16f, 0.14f, 0.14f}, {-0.11f, -0.08f, 0.1f}, k.metal);
            k.Arm("RightArm", {0.03f, -0.1f, 0.15f}, {0.15f, -0.36f, 0.36f});
            k.Arm("LeftArm", {-0.02f, 0.12f, 0.0f}, {-0.22f, -0.25f, 0.15f});
            // On the spinner's axis rather than on one barrel, so the point holds still while they
            // turn. The barrels end at z -0.6, 0.02 behind it.
            muzzleZ = -0.62f;
            muzzleY = -0.02f;
            break;
        }
        case WeaponLook::Grenade:
            b.Part(root, "Grenade", K::Sphere, {0.07f, 0.085f, 0.07f}, {0.0f, 0.0f, -0.02f},
                   rv::Material::Coloured({0.22f, 0.28f, 0.15f, 1.0f}, 0.4f));
            k.Box("Lever", {0.012f, 0.05f, 0.02f}, {0.02f, 0.045f, -0.02f}, k.metal);
            // Turned about Z instead of X, so this cylinder lies across the model.
            b.Part(root, "Pin", K::Cylinder, {0.025f, 0.005f, 0.025f}, {-0.02f, 0.05f, -0.02f}, k.metal,
                   {0.0f, 0.0f, 90.0f});
            k.Arm("RightArm", {0.0f, -0.05f, 0.02f}, {0.1f, -0.32f, 0.26f});
            muzzleZ = -0.05f;
            break;
    }

    rv::SceneObject& muzzle = root.CreateChild("Muzzle");
    muzzle.layer = root.layer;
    muzzle.localPosition = {0.0f, muzzleY, muzzleZ};
    parts.muzzle.Reset(&muzzle);
    // The flash hangs from the muzzle with no offset of its own, so it moves with it. It starts
    // switched off and is reached through `parts.flash`.
    if (look != WeaponLook::Grenade) {
        rv::SceneObject& flash = muzzle.CreateChild("MuzzleFlash");
        flash.layer = root.layer;
        rv::Billboard& glow = flash.Add<rv::Billboard>();
        glow.picture = "spr_MuzzleFlash";
        glow.blend = rv::BillboardBlend::Additive;
        glow.size = glm::vec2(look == WeaponLook::Pistol ? 0.1f : 0.15f);
        glow.colour = glm::vec4(1.0f, 0.85f, 0.55f, 1.0f);
        flash.SetOn(false);
        parts.flash.Reset(&flash);
    }
    return parts;
}

}  // namespace game
