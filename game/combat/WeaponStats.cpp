/*
 * Turns a weapon key into its handling figures. StatsFor picks a family builder by key and passes
 * the numbers that set one gun apart; the builder starts from the defaults in WeaponStats and
 * overrides what its family shares. A figure that a builder leaves alone keeps the struct's
 * default, so changing a default also changes those guns. Every call builds a new value and no
 * state is shared, so a caller may alter its copy freely.
 */
#include "game/combat/WeaponStats.h"

namespace game {

namespace {

WeaponStats Pistol() {
    WeaponStats s;
    s.look = WeaponLook::Pistol;
    s.damage = 24;
    s.offhandMeleeDamage = 45.0f;
    // With automatic off this is a ceiling and not a steady rate: at most about 5.6 shots a
    // second, one for each pull.
    s.fireInterval = 0.18f;
    s.automatic = false;
    s.clipSize = 12;
    s.reloadTime = 1.3f;
    s.hipSpreadDegrees = 1.2f;
    s.aimSpreadDegrees = 0.3f;
    s.recoilDegrees = 1.6f;
    s.recoilSideDegrees = 0.4f;
    s.spreadPerShot = 0.35f;
    s.range = 120.0f;
    s.aimFov = 52.0f;
    s.shotClip = "sfx_Shot_Pistol";
    return s;
}

// Reload time, aim spread, range and automatic fire are left at the struct's defaults, so these
// guns all reload in 1.8 s and reach 250 units. An interval of 0.095 gives about 10.5 shots a
// second.
WeaponStats Assault(int damage, float interval, int clip, float recoil, float hip, WeaponLook look) {
    WeaponStats s;
    s.look = look;
    s.damage = damage;
    s.fireInterval = interval;
    s.clipSize = clip;
    s.recoilDegrees = recoil;
    s.hipSpreadDegrees = hip;
    s.shotClip = "sfx_Shot_Assault";
    return s;
}

// The damage counts per pellet: 12 means up to 96 when all eight hit.
WeaponStats Shotgun(int damagePerPellet, float interval, int clip, bool automatic) {
    WeaponStats s;
    s.look = WeaponLook::Shotgun;
    s.damage = damagePerPellet;
    s.pellets = 8;
    s.fireInterval = interval;
    s.automatic = automatic;
    s.clipSize = clip;
    s.reloadTime = 2.4f;
    // FireShot also takes 80% of this as the pellet cone, so a change here widens the pattern even
    // while aiming, as well as the aim from the hip.
    s.hipSpreadDegrees = 4.5f;
    s.aimSpreadDegrees = 3.2f;
    s.moveSpreadDegrees = 0.8f;
    s.recoilDegrees = 4.0f;
    s.recoilSideDegrees = 0.8f;
    s.spreadPerShot = 0.0f;
    s.range = 60.0f;
    s.shotClip = "sfx_Shot_Shotgun";
    return s;
}

WeaponStats Sniper(int damage, float interval, int clip, float reload) {
    WeaponStats s;
    s.look = WeaponLook::Sniper;
    s.damage = damage;
    s.offhandMeleeDamage = 55.0f;
    s.fireInterval = interval;
    s.automatic = false;
    s.clipSize = clip;
    s.reloadTime = reload;
    // The gap between hip and aim is widest in this family, 3.0 against 0.02 degrees, so these
    // rifles depend on aiming. Movement can add another 3.0.
    s.hipSpreadDegrees = 3.0f;
    s.aimSpreadDegrees = 0.02f;
    s.moveSpreadDegrees = 3.0f;
    s.recoilDegrees = 3.2f;
    s.recoilSideDegrees = 0.6f;
    s.spreadPerShot = 0.0f;
    s.range = 800.0f;
    s.scopeFov = 16.0f;
    s.moveSpeedFactor = 0.9f;
    s.shotClip = "sfx_Shot_Sniper";
    return s;
}

WeaponStats Heavy(int damage, float interval, int clip, float spinUp, WeaponLook look) {
    WeaponStats s;
    s.look = look;
    s.damage = damage;
    s.offhandMeleeDamage = 60.0f;
    s.fireInterval = interval;
    s.clipSize = clip;
    s.reloadTime = 3.2f;
    s.hipSpreadDegrees = 2.2f;
    s.aimSpreadDegrees = 1.4f;
    // Small per shot because the shots come fast: at an interval of 0.04 s, 25 kicks of 0.45 add
    // up to about 11 degrees a second before any recovery.
    s.recoilDegrees = 0.45f;
    s.recoilSideDegrees = 0.5f;
    s.spreadPerShot = 0.05f;
    // Zero skips the wind-up in PullTrigger, and the gun fires at once.
    s.spinUp = spinUp;
    s.range = 200.0f;
    s.aimFov = 54.0f;
    s.moveSpeedFactor = 0.72f;
    s.shotClip = "sfx_Shot_Heavy";
    return s;
}

}  // namespace

WeaponStats StatsFor(GameWeapons key) {
    switch (key) {
        case GameWeapons::pistol_M1911:
            return Pistol();
        case GameWeapons::sniper_Barrett_M82:
            return Sniper(140, 0.45f, 10, 2.8f);
        case GameWeapons::sniper_Blaser_R93:
            return Sniper(115, 1.0f, 5, 2.4f);
        case GameWeapons::sniper_MacMillan_TAC50:
            return Sniper(160, 1.2f, 5, 3.0f);
        case GameWeapons::assault_Carbine:
            return Assault(22, 0.095f, 30, 0.8f, 1.5f, WeaponLook::Carbine);
        case GameWeapons::assault_AK47:
            return Assault(29, 0.105f, 30, 1.25f, 1.9f, WeaponLook::Rifle);
        case GameWeapons::assault_CQ16:
            return Assault(24, 0.09f, 30, 0.9f, 1.6f, WeaponLook::Carbine);
        case GameWeapons::assault_M4:
            return Assault(26, 0.085f, 30, 0.85f, 1.4f, WeaponLook::Carbine);
        case GameWeapons::assault_M64:
            return Assault(27, 0.11f, 30, 1.1f, 1.8f, WeaponLook::Rifle);
        case GameWeapons::assault_MP5:
            return Assault(19, 0.075f, 30, 0.55f, 1.7f, WeaponLook::Smg);
        case GameWeapons::assault_Magpul_PDR:
            return Assault(21, 0.07f, 30, 0.6f, 1.8f, WeaponLook::Smg);
        case GameWeapons::assault_QK_Rifle:
            return Assault(28, 0.1f, 30, 1.0f, 1.6f, WeaponLook::Rifle);
        case GameWeapons::assault_SC_Rifle:
            return Assault(30, 0.12f, 25, 1.1f, 1.5f, WeaponLook::Rifle);
        case GameWeapons::assault_Armsel_Striker:
            return Shotgun(12, 0.28f, 12, true);
        case GameWeapons::assault_Benelli_Nova:
            return Shotgun(15, 0.8f, 8, false);
        case GameWeapons::assault_Browning_Citori:
            return Shotgun(17, 0.45f, 2, false);
        case GameWeapons::assault_Slugger:
            return Shotgun(14, 0.6f, 6, false);
        case GameWeapons::assault_Agram_2000:
            return Assault(18, 0.065f, 32, 0.6f, 2.0f, WeaponLook::Smg);
        case GameWeapons::assault_Armaguerra_OG_43:
            return Assault(20, 0.08f, 40, 0.7f, 1.9f, WeaponLook::Smg);
        case GameWeapons::heavy_M134_GAU_17:
            return Heavy(18, 0.04f, 200, 0.45f, WeaponLook::Minigun);
        case GameWeapons::heavy_IMI_Negev:
            return Heavy(24, 0.075f, 150, 0.0f, WeaponLook::Lmg);
        case GameWeapons::misc_Grenades: {
            WeaponStats s;
            s.look = WeaponLook::Grenade;
            // A grenade does no harm by direct hit; its damage comes from the blast figures in
            // WeaponBehavior.
            s.damage = 0;
            s.automatic = false;
            s.fireInterval = 0.9f;
            s.clipSize = 1;
            s.recoilDegrees = 0.0f;
            return s;
        }
        // With no default label, a compiler can warn when a new key has no case here. This key,
        // and a value outside the enum, reach the plain rifle below, so a caller gets usable
        // figures for any input.
        case GameWeapons::none:
            break;
    }
    return Assault(20, 0.1f, 30, 1.0f, 1.6f, WeaponLook::Rifle);
}

}  // namespace game
