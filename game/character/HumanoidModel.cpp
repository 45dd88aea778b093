/*
 * Builds a soldier from primitives as a tree of joints that can be posed. The hips carry the legs
 * and torso; the torso carries the head, arms, assist point and, if armed, the gun, so turning a
 * joint moves what hangs below it. Offsets are relative to the parent, and BuildHumanoid hands
 * back refs to the joints for later posing. The look picks the colours, the scale and the weapon.
 */
#include "game/character/HumanoidModel.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/render/Material.h"
#include "engine/render/ModelBuilder.h"

namespace game {

namespace {
rv::Material Cloth(const glm::vec4& c) {
    return rv::Material::Coloured(c, 0.08f);
}

// A joint: an empty object the pose turns, with the visible parts below it.
rv::SceneObject& Joint(rv::SceneObject& parent, const char* name, const glm::vec3& position) {
    rv::SceneObject& j = parent.CreateChild(name);
    j.localPosition = position;
    j.layer = parent.layer;
    return j;
}
}  // namespace

// `gun` and `muzzle` stay empty when the look is unarmed, so callers must test them; the other
// refs are filled for any look.
HumanoidParts BuildHumanoid(rv::SceneObject& root, const HumanoidLook& look) {
    HumanoidParts p;
    rv::SceneObject& model = root.CreateChild("Model");
    // Scaling this one object resizes the soldier about the feet, so the offsets below can stay in
    // unscaled units.
    model.localScale = glm::vec3(look.scale);
    p.model.Reset(&model);
    rv::ModelBuilder b(model);
    using K = rv::MeshKind;
    const rv::Material uniform = Cloth(look.uniform);
    const rv::Material vest = Cloth(look.vest);
    const rv::Material skin = rv::Material::Coloured(look.skin, 0.15f);
    const rv::Material boots = Cloth(look.boots);
    const rv::Material metal = rv::Material::Metal(look.gunMetal);

    rv::SceneObject& hips = b.Part("Hips", K::Box, {0.36f, 0.2f, 0.22f}, {0.0f, 0.95f, 0.0f}, uniform);
    p.hips.Reset(&hips);
    for (int side = 0; side < 2; ++side) {
        // Facing -Z with Y up, the left side is negative x.
        const float x = side == 0 ? -0.1f : 0.1f;
        rv::SceneObject& leg = Joint(hips, side == 0 ? "LegL" : "LegR", {x, -0.06f, 0.0f});
        // The thigh reaches from 0.03 above its joint to 0.47 below, past the knee at 0.44, so the
        // overlap covers the knee when it bends.
        b.Part(leg, "Thigh", K::Capsule, {0.17f, 0.5f, 0.19f}, {0.0f, -0.22f, 0.0f}, uniform);
        rv::SceneObject& shin = Joint(leg, "Shin", {0.0f, -0.44f, 0.0f});
        b.Part(shin, "Calf", K::Capsule, {0.14f, 0.46f, 0.16f}, {0.0f, -0.2f, 0.0f}, uniform);
        b.Part(shin, "Boot", K::Box, {0.14f, 0.1f, 0.26f}, {0.0f, -0.43f, -0.04f}, boots);
        (side == 0 ? p.legL : p.legR).Reset(&leg);
        (side == 0 ? p.shinL : p.shinR).Reset(&shin);
    }
    rv::SceneObject& torso = b.Part(hips, "Torso", K::Box, {0.4f, 0.5f, 0.22f}, {0.0f, 0.33f, 0.0f}, uniform);
    p.torso.Reset(&torso);
    b.Part(torso, "Vest", K::Box, {0.44f, 0.36f, 0.28f}, {0.0f, 0.02f, 0.0f}, vest);
    b.Part(torso, "Pouch", K::Box, {0.3f, 0.08f, 0.05f}, {0.0f, -0.1f, -0.16f}, Cloth(look.vest * 0.8f));
    // Offsets add up along the tree: 0.95 for the hips, 0.33 for the torso and 0.42 here put the
    // head's centre at 1.7 before scaling.
    rv::SceneObject& head = b.Part(torso, "Head", K::Sphere, {0.22f, 0.25f, 0.24f}, {0.0f, 0.42f, 0.0f},
                                   look.mask ? Cloth(look.vest * 0.6f) : skin);
    p.head.Reset(&head);
    b.Part(head, "Neck", K::Cylinder, {0.1f, 0.12f, 0.1f}, {0.0f, -0.14f, 0.0f}, skin);
    b.Part(head, "Helmet", K::Sphere, {0.27f, 0.18f, 0.29f}, {0.0f, 0.07f, 0.01f}, Cloth(look.helmet));
    b.Part(head, "Goggles", K::Box, {0.18f, 0.05f, 0.04f}, {0.0f, 0.02f, -0.12f},
           rv::Material::Coloured({0.08f, 0.1f, 0.12f, 1.0f}, 0.8f));
    rv::SceneObject& assist = torso.CreateChild("AssistPoint");
    assist.localPosition = {0.0f, 0.1f, 0.0f};
    p.assistPoint.Reset(&assist);

    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -0.27f : 0.27f;
        rv::SceneObject& arm = Joint(torso, side == 0 ? "ArmL" : "ArmR", {x, 0.2f, 0.0f});
        b.Part(arm, "Upper", K::Capsule, {0.13f, 0.34f, 0.13f}, {0.0f, -0.14f, 0.0f}, uniform);
        rv::SceneObject& fore = Joint(arm, "Fore", {0.0f, -0.28f, 0.0f});
        b.Part(fore, "Forearm", K::Capsule, {0.11f, 0.3f, 0.11f}, {0.0f, -0.12f, 0.0f}, uniform);
        b.Part(fore, "Hand", K::Sphere, {0.09f, 0.1f, 0.09f}, {0.0f, -0.28f, 0.0f}, skin);
        (side == 0 ? p.armL : p.armR).Reset(&arm);
        (side == 0 ? p.foreL : p.foreR).Reset(&fore);
    }

    if (look.armed) {
        // Hung from the torso and not from a hand, so turning the arms leaves the gun in place;
        // the pose has to bring the hands to it.
        rv::SceneObject& gun = Joint(torso, "Gun", {0.1f, 0.05f, -0.28f});
        p.gun.Reset(&gun);
        if (look.heavyGun) {
            b.Part(gun, "Body", K::Box, {0.16f, 0.18f, 0.42f}, {0.0f, 0.0f, 0.0f}, metal);
            // These barrels are fixed straight to the gun with no joint of their own, so they
            // cannot be spun as a group.
            for (int i = 0; i < 6; ++i) {
                const float a = glm::two_pi<float>() * static_cast<float>(i) / 6.0f;
                b.Part(gun, "Barrel", K::Cylinder, {0.03f, 0.5f, 0.03f},
                       {std::cos(a) * 0.045f, std::sin(a) * 0.045f, -0.45f}, metal, {90.0f, 0.0f, 0.0f});
            }
            b.Part(gun, "Drum", K::Cylinder, {0.2f, 0.14f, 0.2f}, {0.0f, -0.14f, 0.08f},
                   rv::Material::Coloured({0.3f, 0.3f, 0.22f, 1.0f}), {0.0f, 0.0f, 90.0f});
        } else {
            b.Part(gun, "Receiver", K::Box, {0.06f, 0.1f, 0.42f}, {0.0f, 0.0f, 0.0f}, metal);
            b.Part(gun, "Barrel", K::Cylinder, {0.03f, 0.34f, 0.03f}, {0.0f, 0.02f, -0.36f}, metal,
                   {90.0f, 0.0f, 0.0f});
            b.Part(gun, "Magazine", K::Box, {0.05f, 0.16f, 0.07f}, {0.0f, -0.1f, -0.06f}, metal,
                   {-12.0f, 0.0f, 0.0f});
            b.Part(gun, "Stock", K::Box, {0.05f, 0.09f, 0.2f}, {0.0f, -0.02f, 0.28f},
                   rv::Material::Coloured({0.3f, 0.2f, 0.12f, 1.0f}));
        }
        rv::SceneObject& muzzle = gun.CreateChild("Muzzle");
        // Both muzzles sit 0.02 ahead of the barrel tips: the heavy barrels end at -0.45 - 0.25 =
        // -0.7, the rifle's at -0.36 - 0.17 = -0.53.
        muzzle.localPosition = {0.0f, 0.02f, look.heavyGun ? -0.72f : -0.55f};
        p.muzzle.Reset(&muzzle);
    }
    return p;
}

}  // namespace game
