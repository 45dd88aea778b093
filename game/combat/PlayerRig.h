#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Template.h"
#include "game/combat/MissionRoles.h"
#include "game/core/GameEnums.h"

namespace rv {
class Camera;
class SceneObject;
class World;
}  // namespace rv

namespace game {

class FPSPlayer;
class FPSWalker;
class PlayerWeapons;
class WeaponBehavior;

struct PlayerRigOptions {
    glm::vec3 position{0.0f, 0.9f, 0.0f};  // the middle of the standing capsule
    float yawDegrees = 0.0f;               // 0 looks down -Z
    // The weapon set in selection order; weapon index i is entry i.
    std::vector<GameWeapons> weapons{GameWeapons::pistol_M1911,
                                     GameWeapons::assault_MP5,
                                     GameWeapons::assault_AK47,
                                     GameWeapons::assault_M4,
                                     GameWeapons::sniper_Blaser_R93,
                                     GameWeapons::heavy_M134_GAU_17,
                                     GameWeapons::sniper_Barrett_M82,
                                     GameWeapons::sniper_MacMillan_TAC50,
                                     GameWeapons::assault_Carbine,
                                     GameWeapons::assault_CQ16,
                                     GameWeapons::assault_M64,
                                     GameWeapons::assault_Magpul_PDR,
                                     GameWeapons::assault_QK_Rifle,
                                     GameWeapons::assault_SC_Rifle,
                                     GameWeapons::assault_Armsel_Striker,
                                     GameWeapons::assault_Benelli_Nova,
                                     GameWeapons::assault_Browning_Citori,
                                     GameWeapons::assault_Slugger,
                                     GameWeapons::assault_Agram_2000,
                                     GameWeapons::assault_Armaguerra_OG_43,
                                     GameWeapons::heavy_IMI_Negev,
                                     GameWeapons::misc_Grenades};
    int firstWeapon = 1;
    // Weapons marked as carried from the start; a mission leaves this empty
    // and lets its controller decide.
    std::vector<GameWeapons> held;
    bool hud = true;                // crosshair, hit marker and the range's own scope picture
    rv::Template levelLoadFadeObj;  // the fade overlay template, if the scene has one
    MissionLinks mission;           // the mission it reports to, if it is already built
};

// What BuildPlayer made, for the scene to wire.
struct PlayerRig {
    rv::Ref<rv::SceneObject> root;
    rv::Ref<FPSPlayer> player;
    rv::Ref<FPSWalker> walker;
    rv::Ref<PlayerWeapons> weapons;
    rv::Ref<rv::SceneObject> camera;
    rv::Ref<rv::SceneObject> hud;
};

// The player character as every scene builds it: the capsule with input,
// health, legs and look, the main and first-person cameras, the weapon set
// with one weapon per entry of options.weapons (each with its first-person
// model, sounds and handling), and the crosshair HUD. The object is named
// "Player", tagged "Player" and on the player layer.
PlayerRig BuildPlayer(rv::World& world, const PlayerRigOptions& options);

// Hands the player, its input, its weapon set and every weapon the handles
// of the mission they report to. A scene builds its mission controller after
// the player, so it wires them here; both happen before the scene's first frame.
void WireMission(const PlayerRig& rig, const MissionLinks& mission);

// Gives a weapon of the set its handling and model for a weapon key.
void ConfigureWeapon(WeaponBehavior& weapon, GameWeapons key);

}  // namespace game
