/*
 * Assembles a complete scene in code: lighting, two stacked cameras, a yard of primitives, a
 * jointless dummy and rifle, a fire and a lamp. Single props go straight into the world, while the
 * two models hang their parts on a root so that they move as one. The order matters near the end:
 * the rifle needs its camera, the name plate needs the dummy, and the director is created last
 * because it receives handles to the spinning props, the rifle, the dummy's head and the HUD.
 */
#include "game/scenes/ShowcaseScene.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/input/TouchControlSet.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Light.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldSpaceLabel.h"
#include "game/art/FlagArt.h"
#include "game/showcase/ShowcaseDirector.h"
#include "game/showcase/ShowcaseHud.h"

namespace game {
namespace {

using rv::Material;
using rv::MeshKind;
using rv::SceneObject;

// Takes degrees. The quaternion applies pitch first, then yaw, then roll, each about the parent's
// fixed axes, so a cylinder pitched by 90 lies flat and yaw then swings it round on the ground.
glm::quat Euler(float pitch, float yaw, float roll = 0.0f) {
    return glm::quat(glm::radians(glm::vec3(pitch, yaw, roll)));
}

// The position is the middle of the shape, so a solid standing on the floor needs a y of half its
// height: the wall is 3.2 high and sits at 1.6. The object has no parent, which makes its local
// position a world position.
SceneObject& Prop(rv::World& world, const char* name, MeshKind kind, glm::vec3 size, glm::vec3 at,
                  const Material& material, glm::vec3 euler = glm::vec3(0.0f)) {
    SceneObject& o = world.CreateObject(name);
    o.localPosition = at;
    o.localRotation = glm::quat(glm::radians(euler));
    o.Add<rv::MeshInstance>(kind, size, material);
    return o;
}

// The repeat count follows the object's size: at 0.5 tiles per metre a 16 metre wall shows the
// picture 8 times across.
Material Tex(const char* picture, float perMetre, glm::vec4 tint = glm::vec4(1.0f), float specular = 0.1f) {
    Material m = Material::Textured(picture);
    m.tilesPerMetre = perMetre;
    m.colour = tint;
    m.specular = specular;
    return m;
}

// A training dummy in soldier's kit, made of primitives.
SceneObject& Dummy(rv::World& world, glm::vec3 at) {
    // The root stands at ground level and the parts are placed from it, so the one yaw below turns
    // the whole figure.
    SceneObject& root = world.CreateObject("Dummy");
    root.localPosition = at;
    root.localRotation = Euler(0, 20);
    rv::ModelBuilder b(root);
    const Material kit = Material::Coloured({0.36f, 0.42f, 0.24f, 1.0f});
    const Material dark = Material::Coloured({0.16f, 0.17f, 0.18f, 1.0f}, 0.4f);
    const Material skin = Material::Coloured({0.86f, 0.66f, 0.5f, 1.0f}, 0.15f);
    // Neighbouring parts overlap on purpose so that no gap shows: the legs reach up to 0.975 and
    // the torso starts at 0.8.
    b.Part("Legs", MeshKind::Capsule, {0.42f, 0.95f, 0.3f}, {0, 0.5f, 0}, dark);
    b.Part("Torso", MeshKind::Capsule, {0.55f, 0.8f, 0.36f}, {0, 1.2f, 0}, kit);
    b.Part("Vest", MeshKind::Box, {0.5f, 0.42f, 0.4f}, {0, 1.22f, 0},
           Material::Coloured({0.26f, 0.3f, 0.18f, 1}));
    // One loop mirrors both arms, since side flips the x offset and the roll together. For the
    // left arm that is x = -0.36 and -12 degrees, which leans the top inwards and the hand
    // outwards.
    for (float side : {-1.0f, 1.0f})
        b.Part(side < 0 ? "ArmL" : "ArmR", MeshKind::Capsule, {0.16f, 0.7f, 0.16f}, {side * 0.36f, 1.18f, 0},
               kit, {0, 0, side * 12.0f});
    // The reference is kept because the helmet and goggles hang on the head, with offsets from its
    // centre: the helmet's 0.06 puts it at 1.84 above the root. The name matters too, as the scene
    // builder finds this part by "Head" to place the damage numbers.
    SceneObject& head = b.Part("Head", MeshKind::Sphere, {0.27f, 0.3f, 0.27f}, {0, 1.78f, 0}, skin);
    b.Part(head, "Helmet", MeshKind::Sphere, {0.31f, 0.22f, 0.31f}, {0, 0.06f, 0},
           Material::Coloured({0.3f, 0.36f, 0.2f, 1}, 0.3f));
    b.Part(head, "Goggles", MeshKind::Box, {0.2f, 0.055f, 0.06f}, {0, 0.02f, 0.12f},
           Material::Coloured({0.2f, 0.55f, 0.85f, 1}, 1.0f));
    b.Part("Stand", MeshKind::Cylinder, {0.7f, 0.06f, 0.7f}, {0, 0.03f, 0},
           Material::Metal({0.4f, 0.42f, 0.45f, 1}));
    return root;
}

// The rifle in the player's hands, on the first-person layer: x right, y up,
// the muzzle towards -z.
SceneObject& FirstPersonRifle(rv::World& world, SceneObject& weaponCamera) {
    SceneObject& root = world.CreateObject("Rifle", &weaponCamera);
    // The layer decides which camera draws the rifle: the weapon camera's mask holds only this one
    // and the main camera's leaves it out.
    root.layer = rv::layers::kFirstPerson;
    // Right of, below and ahead of the camera. The director reads this as the rest position and
    // sways around it, so the rifle is moved by changing it here.
    root.localPosition = {0.17f, -0.185f, -0.44f};
    // The yaw of 9 turns the muzzle, which points along -z, to the left and so towards the middle
    // of the view; the pitch of 3 lifts it slightly.
    root.localRotation = Euler(3, 9, -4);
    rv::ModelBuilder b(root);
    const Material metal = Material::Metal({0.16f, 0.17f, 0.18f, 1});
    const Material polymer = Material::Coloured({0.08f, 0.08f, 0.09f, 1}, 0.35f);
    const Material tan = Material::Coloured({0.6f, 0.5f, 0.36f, 1}, 0.3f);
    const Material glove = Material::Coloured({0.13f, 0.12f, 0.11f, 1}, 0.15f);
    const Material sleeve = Material::Coloured({0.3f, 0.34f, 0.22f, 1}, 0.1f);
    b.Part("Receiver", MeshKind::Box, {0.052f, 0.07f, 0.3f}, {0, 0, 0}, tan);
    b.Part("Rail", MeshKind::Box, {0.03f, 0.012f, 0.44f}, {0, 0.041f, -0.07f}, metal);
    b.Part("Handguard", MeshKind::Box, {0.058f, 0.058f, 0.26f}, {0, -0.003f, -0.28f}, tan);
    b.Part("LowerRail", MeshKind::Box, {0.026f, 0.012f, 0.22f}, {0, -0.037f, -0.28f}, metal);
    // Cylinders stand along y, so a pitch of 90 lays this one along the bore. It runs from z -0.4
    // to -0.6, starting inside the handguard and ending inside the muzzle piece, which hides both
    // ends.
    b.Part("Barrel", MeshKind::Cylinder, {0.018f, 0.2f, 0.018f}, {0, 0.004f, -0.5f}, metal, {90, 0, 0});
    b.Part("Muzzle", MeshKind::Cylinder, {0.03f, 0.065f, 0.03f}, {0, 0.004f, -0.62f}, polymer, {90, 0, 0});
    b.Part("FrontSight", MeshKind::Box, {0.008f, 0.035f, 0.012f}, {0, 0.06f, -0.4f}, metal);
    b.Part("Optic", MeshKind::Box, {0.034f, 0.036f, 0.07f}, {0, 0.065f, -0.02f}, polymer);
    // The optic's rear face is at z 0.015 (-0.02 plus half of 0.07). The glass sits 0.0001 behind
    // it, nearer the eye, because two surfaces at the same depth would flicker. The lambda is
    // called on the spot to set the extra material fields inside the argument list.
    b.Part("OpticGlass", MeshKind::Quad, {0.024f, 0.022f, 1.0f}, {0, 0.068f, 0.0151f}, [] {
        Material m = Material::Coloured({0.05f, 0.12f, 0.2f, 1});
        m.emission = {0.02f, 0.06f, 0.1f};
        m.specular = 1.0f;
        return m;
    }());
    b.Part("Magazine", MeshKind::Box, {0.028f, 0.15f, 0.062f}, {0, -0.1f, -0.1f}, polymer, {-12, 0, 0});
    b.Part("Grip", MeshKind::Box, {0.03f, 0.1f, 0.042f}, {0, -0.08f, 0.08f}, polymer, {20, 0, 0});
    b.Part("Stock", MeshKind::Box, {0.044f, 0.072f, 0.2f}, {0, -0.015f, 0.25f}, tan);
    // Hands and sleeves.
    b.Part("LeftGlove", MeshKind::Sphere, {0.08f, 0.06f, 0.11f}, {-0.018f, -0.04f, -0.31f}, glove);
    b.Part("LeftSleeve", MeshKind::Capsule, {0.08f, 0.42f, 0.08f}, {-0.1f, -0.13f, -0.16f}, sleeve,
           {58, -40, 0});
    b.Part("RightGlove", MeshKind::Sphere, {0.065f, 0.08f, 0.075f}, {0.012f, -0.085f, 0.085f}, glove);
    b.Part("RightSleeve", MeshKind::Capsule, {0.08f, 0.4f, 0.08f}, {0.07f, -0.17f, 0.22f}, sleeve,
           {70, 28, 0});
    return root;
}

}  // namespace

void BuildShowcaseScene(rv::World& world) {
    auto& settings = world.CreateObject("RenderSettings").Add<rv::RenderSettings>().environment;
    // The back wall is 15.5 from the camera, so the display pieces stand well short of the fog and
    // inside the shadow distance.
    settings.fogStart = 30.0f;
    settings.fogEnd = 160.0f;
    settings.shadowDistance = 40.0f;

    SceneObject& sun = world.CreateObject("Sun");
    sun.localRotation = Euler(-42, 38);
    sun.Add<rv::Light>().intensity = 1.05f;

    SceneObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.localPosition = {0.0f, 1.7f, 0.5f};
    // The view looks along -z, so a negative pitch tilts it down; this is also why the props have
    // negative z positions.
    cameraObject.localRotation = Euler(-9, 0);
    auto& camera = cameraObject.Add<rv::Camera>();
    camera.fieldOfView = 62.0f;
    // Starts from every layer and removes two. Without the first-person exclusion the rifle would
    // be drawn here as well as by the weapon camera.
    camera.cullingMask =
        rv::kEveryLayer & ~rv::LayerMaskOf({rv::layers::kFirstPerson, rv::layers::kWorldWidgets});

    // Being a child with no offset of its own, this camera follows the main one, and the rifle
    // under it stays fixed in the view.
    SceneObject& weaponCameraObject = world.CreateObject("Weapon Camera", &cameraObject);
    auto& weaponCamera = weaponCameraObject.Add<rv::Camera>();
    weaponCamera.depth = 1;
    // Keeps the picture already drawn but discards its depth, so nearby scenery cannot cut into
    // the rifle.
    weaponCamera.clear = rv::CameraClear::DepthOnly;
    weaponCamera.fieldOfView = 50.0f;
    // The rifle's stock ends roughly 0.09 in front of the eye, so a larger near distance could
    // slice it off. Its muzzle is only about 1.1 away, which the short far distance covers easily.
    weaponCamera.nearClip = 0.01f;
    weaponCamera.farClip = 5.0f;
    weaponCamera.cullingMask = rv::LayerBit(rv::layers::kFirstPerson);
    SceneObject& rifle = FirstPersonRifle(world, weaponCameraObject);

    // The yard: a tiled floor, a brick wall at the back, concrete pillars.
    Prop(world, "Floor", MeshKind::Plane, {80, 1, 80}, {0, 0, -20},
         Tex("tex_Floor", 0.5f, {0.72f, 0.72f, 0.74f, 1}));
    Prop(world, "Wall", MeshKind::Box, {16, 3.2f, 0.5f}, {0, 1.6f, -15}, Tex("tex_Brick", 0.5f));
    // At 8.5 and 1 wide, each pillar's inner side is at 8, exactly where the 16 wide wall ends.
    for (float x : {-8.5f, 8.5f})
        Prop(world, "Pillar", MeshKind::Box, {1.0f, 4.0f, 1.0f}, {x, 2.0f, -15}, Tex("tex_Concrete", 0.5f));

    // The display pieces, one of every primitive.
    std::vector<rv::Ref<SceneObject>> spinners;
    // Only props put in this list turn, here one crate and the capsule; the yaw of 20 is just its
    // starting angle.
    spinners.emplace_back(&Prop(world, "Crate", MeshKind::Box, {1, 1, 1}, {-3.2f, 0.5f, -6.5f},
                                Tex("tex_Crate", 0.0f), {0, 20, 0}));
    Prop(world, "Crate", MeshKind::Box, {1, 1, 1}, {-4.3f, 0.5f, -7.3f}, Tex("tex_Crate", 0.0f), {0, -10, 0});
    Prop(world, "Crate", MeshKind::Box, {1, 1, 1}, {-3.8f, 1.5f, -7.0f}, Tex("tex_Crate", 0.0f), {0, 35, 0});
    Prop(world, "Ball", MeshKind::Sphere, {1.1f, 1.1f, 1.1f}, {2.6f, 0.55f, -6.0f},
         Material::Coloured({0.85f, 0.12f, 0.1f, 1}, 0.8f));
    Prop(world, "Drum", MeshKind::Cylinder, {0.8f, 1.1f, 0.8f}, {4.0f, 0.55f, -8.5f},
         Tex("tex_Metal", 0.0f, {0.3f, 0.5f, 0.85f, 1}, 0.7f));
    Prop(world, "Cone", MeshKind::Cone, {0.5f, 0.75f, 0.5f}, {1.3f, 0.375f, -4.2f},
         Material::Coloured({1.0f, 0.45f, 0.05f, 1}, 0.3f));
    spinners.emplace_back(&Prop(world, "Capsule", MeshKind::Capsule, {0.6f, 1.6f, 0.6f}, {-1.6f, 0.8f, -5.0f},
                                Material::Coloured({0.2f, 0.45f, 0.9f, 1}, 0.6f)));
    // The roll of 90 lays the capsule on its side, so its height off the floor is half its
    // thickness, 0.25. The next one is 0.45 higher, a little less than the full 0.5, and so sinks
    // slightly into this one.
    Prop(world, "Sandbags", MeshKind::Capsule, {0.5f, 1.8f, 0.5f}, {5.5f, 0.25f, -6.5f},
         Material::Coloured({0.66f, 0.58f, 0.42f, 1}, 0.05f), {0, 30, 90});
    Prop(world, "Sandbags", MeshKind::Capsule, {0.5f, 1.8f, 0.5f}, {5.6f, 0.7f, -6.6f},
         Material::Coloured({0.7f, 0.62f, 0.45f, 1}, 0.05f), {0, 24, 90});

    SceneObject& dummy = Dummy(world, {0.6f, 0, -8.5f});
    SceneObject& crateLabel = world.CreateObject("CrateLabel");
    crateLabel.localPosition = {-3.7f, 1.95f, -7.0f};
    auto& label = crateLabel.Add<rv::WorldSpaceLabel>();
    label.text = "Supplies";
    label.fontSize = 18.0f;
    label.picture = "spr_Box";
    label.pictureSize = {26, 26};

    // A camp fire with embers, and a lamp with a glow.
    const glm::vec3 fire(-1.8f, 0.0f, -10.5f);
    // Three logs crossing at their middles, 60 degrees apart, make an even star with six ends.
    for (float yaw : {0.0f, 60.0f, 120.0f})
        Prop(world, "Log", MeshKind::Cylinder, {0.16f, 1.0f, 0.16f}, fire + glm::vec3(0, 0.1f, 0),
             Material::Coloured({0.35f, 0.22f, 0.12f, 1}, 0.05f), {90, yaw, 0});
    SceneObject& flames = world.CreateObject("Embers");
    flames.localPosition = fire + glm::vec3(0, 0.15f, 0);
    auto& embers = flames.Add<rv::ParticleSystem>();
    embers.startColor = {1.0f, 0.75f, 0.3f, 1.0f};
    embers.endColor = {1.0f, 0.25f, 0.05f, 0.0f};
    embers.startSize = 0.32f;
    embers.endSize = 0.06f;
    embers.startSpeed = 1.1f;
    embers.startLifetime = 1.2f;
    // With lives of 1.2 seconds, 45 a second settles at about 54 particles alive. The burst adds
    // 30 at once, so the fire does not have to build up from nothing.
    embers.emissionRate = 45.0f;
    embers.burstCount = 30;
    embers.radius = 0.25f;
    embers.coneAngle = 15.0f;
    flames.Add<rv::ParticleRenderer>();
    auto& glow = world.CreateObject("FireGlow").Add<rv::Billboard>();
    glow.Object().localPosition = fire + glm::vec3(0, 0.35f, 0);
    glow.picture = "spr_Glow";
    glow.size = {1.6f, 1.6f};
    glow.colour = {1.0f, 0.6f, 0.2f, 0.9f};
    glow.blend = rv::BillboardBlend::Additive;
    Prop(world, "LampPost", MeshKind::Cylinder, {0.12f, 3.2f, 0.12f}, {6.5f, 1.6f, -11},
         Material::Metal({0.2f, 0.2f, 0.22f, 1}));
    // Unlit, so the lamp keeps its full colour whatever light falls on it. Its lowest point is at
    // 3.125, just inside the post, which ends at 3.2.
    Prop(world, "Lamp", MeshKind::Sphere, {0.35f, 0.35f, 0.35f}, {6.5f, 3.3f, -11}, [] {
        Material m = Material::Coloured({1.0f, 0.95f, 0.7f, 1});
        m.unlit = true;
        return m;
    }());
    auto& lampGlow = world.CreateObject("LampGlow").Add<rv::Billboard>();
    lampGlow.Object().localPosition = {6.5f, 3.3f, -11};
    lampGlow.size = {1.4f, 1.4f};
    lampGlow.colour = {1.0f, 0.9f, 0.6f, 0.8f};
    lampGlow.blend = rv::BillboardBlend::Additive;

    SceneObject& director = world.CreateObject("Showcase");
    auto& d = director.Add<ShowcaseDirector>();
    // Moving the list leaves the local one unusable for later props, so additions belong before
    // this line.
    d.spinners = std::move(spinners);
    d.weapon = &rifle;
    // The lookup is by name and must match the part made in Dummy; the director draws no numbers
    // while this handle is empty.
    d.dummyHead = dummy.FindDescendant("Head");
    // The plate becomes a child of the dummy, while the returned handles go to the director before
    // its first frame.
    d.hud = BuildShowcaseHud(world, dummy);
    rv::TouchControlSet::BuildOnCanvas(world);
}

}  // namespace game
