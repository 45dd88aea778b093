#pragma once
#include <string>

#include "game/character/GunModels.h"
#include "game/core/GameEnums.h"

namespace game {

// The handling of one weapon: how often it fires, how hard it kicks, how
// wide its shots scatter. Scene content of the weapon objects, kept in one
// table so every weapon the game offers has a feel of its own.
struct WeaponStats {
    WeaponLook look = WeaponLook::Rifle;
    int damage = 20;
    float offhandMeleeDamage = 50.0f;
    float fireInterval = 0.1f;  // seconds between shots
    bool automatic = true;
    int pellets = 1;  // shotguns fire several
    int clipSize = 30;
    float reloadTime = 1.8f;
    float hipSpreadDegrees = 1.6f;   // cone half-angle from the hip
    float aimSpreadDegrees = 0.35f;  // aiming down the sights or through the scope
    float moveSpreadDegrees = 1.4f;  // added at full running speed
    float recoilDegrees = 0.9f;      // view kick per shot
    float recoilSideDegrees = 0.35f;
    float spreadPerShot = 0.25f;  // bloom per shot, recovers over time
    float range = 250.0f;
    float spinUp = 0.0f;           // rotary guns wind up before firing
    float scopeFov = 0.0f;         // > 0: has a scope with this field of view
    float aimFov = 48.0f;          // aiming down the sights
    float moveSpeedFactor = 1.0f;  // heavy weapons slow the player
    std::string shotClip;
};

WeaponStats StatsFor(GameWeapons key);

}  // namespace game
