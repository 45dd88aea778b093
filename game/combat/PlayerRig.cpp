/*
 * Assembles the player as one object tree: a body root with the input, damage, walking and look
 * components, a pivot at eye height, the main camera on the pivot, and the weapon camera and
 * weapon set under that camera. References between the components are filled in as each one is
 * made, so a later step can rely on the earlier ones. Each weapon takes its numbers from its key
 * first, then its place in the hand and its model from the look those numbers name. Mission
 * handles go in last, once there are weapons to receive them, and can be handed over again later.
 */
#include "game/combat/PlayerRig.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/runtime/World.h"
#include "game/character/FPSWalker.h"
#include "game/character/GunModels.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/InputControl.h"
#include "game/combat/PlayerHud.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/SmoothMouseLook.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/Weapon.h"

namespace game {

namespace {

// The class comes from the prefix of the enumerator's name, so renaming a weapon key can change
// how the weapon behaves. sniper_Barrett_M82 gives sniper, while misc_Grenades matches no prefix
// and gives none.
WeaponType ClassOf(GameWeapons key) {
    const std::string_view n = EnumName(key);
    if (n.starts_with("pistol")) return WeaponType::pistol;
    if (n.starts_with("sniper")) return WeaponType::sniper;
    if (n.starts_with("heavy")) return WeaponType::heavy;
    if (n.starts_with("assault")) return WeaponType::assault;
    return WeaponType::none;
}

// Offsets are in the camera's space: x to the right, y up, negative z ahead.
void PlaceInHand(GunHandling& handling, WeaponLook look) {
    // Hip: low and to the right, far enough out that the stock meets the
    // shoulder below the view. Sights: the sight line on the view's centre.
    switch (look) {
        case WeaponLook::Pistol:
            // Aimed, the sights' tips (0.057 above the model's origin) meet the centre.
            handling.hipPosition = {0.17f, -0.19f, -0.46f};
            handling.aimPosition = {0.0f, -0.057f, -0.46f};
            break;
        case WeaponLook::Minigun:
            handling.hipPosition = {0.2f, -0.25f, -0.45f};
            // Aiming moves this gun only 0.1 left and 0.04 up, so it stays off centre.
            handling.aimPosition = {0.1f, -0.21f, -0.45f};
            break;
        case WeaponLook::Grenade:
            handling.hipPosition = {0.2f, -0.2f, -0.4f};
            // With equal positions, aiming leaves the grenade where it is.
            handling.aimPosition = handling.hipPosition;
            break;
        case WeaponLook::Sniper:
            handling.hipPosition = {0.17f, -0.2f, -0.45f};
            handling.aimPosition = {0.0f, -0.076f, -0.3f};
            break;
        default:
            handling.hipPosition = {0.2f, -0.21f, -0.47f};
            handling.aimPosition = {0.0f, -0.058f, -0.32f};
            break;
    }
}
}  // namespace

// Also refills the clip and clears the reserve, so calling it on a weapon in use discards its
// round counts. haveWeapon is left to the caller.
void ConfigureWeapon(WeaponBehavior& weapon, GameWeapons key) {
    weapon.weaponKey = key;
    weapon.stats = StatsFor(key);
    weapon.type = ClassOf(key);
    weapon.name = Weapon::BuildName(key);
    weapon.damage = weapon.stats.damage;
    weapon.offhandMeleeDamage = weapon.stats.offhandMeleeDamage;
    weapon.bulletsLeft = weapon.stats.clipSize;
    // Guns never run out of spare rounds: the game has no ammunition pickups.
    weapon.ammo = 0;
    // IsGrenade reads weaponKey, which must be set by now. A grenade therefore starts with no
    // spare rounds at all until something raises its ammo.
    weapon.endlessReserve = !weapon.IsGrenade();
}

// Every handle is overwritten, including with empty ones, so the last call wins and default links
// detach the player from a mission. Rig references that read as null are skipped.
void WireMission(const PlayerRig& rig, const MissionLinks& mission) {
    if (FPSPlayer* player = rig.player.Get()) {
        player->killAccounting = mission.kills;
        player->teamLedger = mission.teams;
        if (InputControl* input = player->InputComponent.Get()) input->scope = mission.scope;
    }
    if (PlayerWeapons* weapons = rig.weapons.Get()) {
        weapons->scope = mission.scope;
        // BuildPlayer has switched the weapon objects off before it calls this, so the search has
        // to take in inactive ones too.
        for (WeaponBehavior* weapon : weapons->Object().FindAll<WeaponBehavior>(true)) {
            weapon->scope = mission.scope;
            weapon->floatingDamage = mission.floatingDamage;
        }
    }
}

PlayerRig BuildPlayer(rv::World& world, const PlayerRigOptions& options) {
    namespace L = combat_layers;
    SetUpCombatLayers(world);

    PlayerRig rig;
    // PlayerWeapons hands its weapons to the mission when created, but its order list and scope
    // are filled in further down. The batch stays open until both are set.
    world.BeginBatch();
    rv::SceneObject& root = world.CreateObject("Player");
    root.tag = kPlayerTag;
    root.layer = L::kPlayer;
    root.SetPosition(options.position);
    // A positive turn about +Y would go left from -Z, so the sign is flipped to make yaw grow to
    // the right: 90 faces +X.
    root.SetRotation(glm::angleAxis(glm::radians(-options.yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f)));
    rig.root.Reset(&root);

    // Creation order is frame order: input is sampled before anything reads it.
    InputControl& input = root.Add<InputControl>();
    FPSPlayer& player = root.Add<FPSPlayer>();
    AddPlayerCapsule(root);
    FPSWalker& walker = root.Add<FPSWalker>();
    SmoothMouseLook& look = root.Add<SmoothMouseLook>();
    rv::AudioSource& effects = root.Add<rv::AudioSource>();
    effects.spatialMix = 0.0f;
    rig.player.Reset(&player);
    rig.walker.Reset(&walker);
    input.player.Reset(&player);
    player.InputComponent.Reset(&input);
    player.FPSWalkerComponent.Reset(&walker);
    player.MouseLookComponent.Reset(&look);
    player.effectSource.Reset(&effects);
    player.levelLoadFadeObj = options.levelLoadFadeObj;
    walker.footstepSource.Reset(&effects);
    look.body.Reset(&root);
    look.input.Reset(&input);
    // The look turns the body from its own yaw, so it has to start at the angle the root was given
    // or the spawn facing would be lost.
    look.rotationX = options.yawDegrees;

    rv::SceneObject& cameraMount = root.CreateChild("CameraPivot");
    cameraMount.layer = L::kPlayer;
    // The root's origin is the capsule's middle, so the eye height counts from there and not from
    // the ground.
    cameraMount.localPosition = {0.0f, walker.standingEye, 0.0f};
    walker.cameraPivot.Reset(&cameraMount);
    look.cameraPivot.Reset(&cameraMount);

    rv::SceneObject& camObject = cameraMount.CreateChild("Main Camera");
    camObject.tag = "MainCamera";
    camObject.layer = L::kPlayer;
    rv::Camera& camera = camObject.Add<rv::Camera>();
    camera.fieldOfView = player.fieldOfView;
    camera.nearClip = 0.05f;
    // The gun's layer is left to the weapon camera below; drawn here as well, it would appear
    // twice.
    camera.cullingMask =
        rv::kEveryLayer & ~rv::LayerBit(L::kFirstPerson) & ~rv::LayerBit(rv::layers::kWorldWidgets);
    camObject.Add<rv::AudioListener>();
    player.mainCamTransform.Reset(&camObject);
    rig.camera.Reset(&camObject);

    rv::SceneObject& weaponCamObject = camObject.CreateChild("Weapon Camera");
    weaponCamObject.layer = L::kFirstPerson;
    rv::Camera& weaponCamera = weaponCamObject.Add<rv::Camera>();
    weaponCamera.depth = 1;
    // Clearing only depth keeps the main picture and draws the gun over it, so a wall close to the
    // player can't cut into the model.
    weaponCamera.clear = rv::CameraClear::DepthOnly;
    weaponCamera.cullingMask = rv::LayerBit(L::kFirstPerson);
    weaponCamera.fieldOfView = 54.0f;
    weaponCamera.nearClip = 0.01f;
    weaponCamera.farClip = 5.0f;

    rv::SceneObject& weaponsObject = camObject.CreateChild("Weapons");
    weaponsObject.layer = L::kFirstPerson;
    PlayerWeapons& weapons = weaponsObject.Add<PlayerWeapons>();
    player.PlayerWeaponsComponent.Reset(&weapons);
    rig.weapons.Reset(&weapons);
    for (GameWeapons key : options.weapons) {
        rv::SceneObject& w = weaponsObject.CreateChild(std::string("Weapon ") + std::string(EnumName(key)));
        w.layer = L::kFirstPerson;
        WeaponBehavior& weapon = w.Add<WeaponBehavior>();
        ConfigureWeapon(weapon, key);
        // Only keys also listed in options.weapons can be held; others in the held list have no
        // effect.
        weapon.haveWeapon = std::find(options.held.begin(), options.held.end(), key) != options.held.end();
        rv::AudioSource& source = w.Add<rv::AudioSource>();
        source.spatialMix = 0.0f;
        weapon.audioSource.Reset(&source);
        PlaceInHand(weapon.Handling(), weapon.stats.look);
        const GunModelParts model = BuildGunModel(w, weapon.stats.look);
        weapon.weaponMesh = model.model;
        weapon.muzzlePoint = model.muzzle;
        weapon.muzzleFlash = model.flash;
        weapon.spinner = model.spinner;
        w.SetOn(false);
        weapons.weaponOrder.emplace_back(&w);
    }
    // The inner max keeps the upper bound at 0 for an empty set, since clamp needs its low bound
    // not above its high one. The default 22 weapons allow 0 to 21.
    weapons.firstWeapon =
        std::clamp(options.firstWeapon, 0, std::max(0, static_cast<int>(options.weapons.size()) - 1));

    if (options.hud) BuildHud(world, player, input, rig);
    WireMission(rig, options.mission);
    world.EndBatch();
    return rig;
}

}  // namespace game
