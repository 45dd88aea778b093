#pragma once
#include <array>
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace rv {

// The sounds every build has, made in code at start-up. A WAV file under
// assets/sounds/ with the same name (sfx_Coins.wav) replaces the made one.
namespace clips {
// Menus and rewards.
inline constexpr std::string_view ButtonClick = "sfx_ButtonClick";  // the shared menu click
inline constexpr std::string_view Popup = "sfx_Popup";              // a popup slides in
inline constexpr std::string_view PanelSlide = "sfx_PanelSlide";    // a panel or screen moves in
inline constexpr std::string_view Coins = "sfx_Coins";              // gold collected
inline constexpr std::string_view Pickup = "sfx_Pickup";            // any other pickup
inline constexpr std::string_view BoostUp1 = "sfx_BoostUp1";        // rising boost sweeps
inline constexpr std::string_view BoostUp2 = "sfx_BoostUp2";
// Combat.
inline constexpr std::string_view HeadShot = "sfx_HeadShot";    // lethal close hit to the head
inline constexpr std::string_view HitMarker = "sfx_HitMarker";  // the player's shot landed
inline constexpr std::string_view ShotPistol = "sfx_Shot_Pistol";
inline constexpr std::string_view ShotAssault = "sfx_Shot_Assault";
inline constexpr std::string_view ShotSniper = "sfx_Shot_Sniper";
inline constexpr std::string_view ShotHeavy = "sfx_Shot_Heavy";  // one round of the rotary gun
inline constexpr std::string_view ShotShotgun = "sfx_Shot_Shotgun";
inline constexpr std::string_view Reload = "sfx_Reload";
inline constexpr std::string_view Explosion = "sfx_Explosion";
inline constexpr std::string_view GrenadeThrow = "sfx_GrenadeThrow";
inline constexpr std::string_view MeleeSwing = "sfx_MeleeSwing";
inline constexpr std::string_view Footstep1 = "sfx_Footstep1";
inline constexpr std::string_view Footstep2 = "sfx_Footstep2";
inline constexpr std::string_view Footstep3 = "sfx_Footstep3";
inline constexpr std::string_view Footstep4 = "sfx_Footstep4";
// Voices.
inline constexpr std::string_view EnemyDeath1 = "sfx_EnemyDeath1";  // cries of a dying enemy
inline constexpr std::string_view EnemyDeath2 = "sfx_EnemyDeath2";
inline constexpr std::string_view EnemyDeath3 = "sfx_EnemyDeath3";
inline constexpr std::string_view EnemyDeath4 = "sfx_EnemyDeath4";
inline constexpr std::string_view EnemyDown1 = "sfx_EnemyDown1";  // radio call-outs after a kill
inline constexpr std::string_view EnemyDown2 = "sfx_EnemyDown2";
inline constexpr std::string_view EnemyDown3 = "sfx_EnemyDown3";
inline constexpr std::string_view PlayerHurt = "sfx_PlayerHurt";
inline constexpr std::string_view PlayerDeath = "sfx_PlayerDeath";
inline constexpr std::string_view PlayerDrown = "sfx_PlayerDrown";
// Music, made to loop seamlessly.
inline constexpr std::string_view MusicMenu = "music_Menu";
inline constexpr std::string_view MusicGameplay = "music_Gameplay";

// The sets scenes pick a random member from.
inline constexpr std::array EnemyDeath{EnemyDeath1, EnemyDeath2, EnemyDeath3, EnemyDeath4};
inline constexpr std::array EnemyDown{EnemyDown1, EnemyDown2, EnemyDown3};
inline constexpr std::array BoostUp{BoostUp1, BoostUp2};
inline constexpr std::array Footsteps{Footstep1, Footstep2, Footstep3, Footstep4};

// The shot of a weapon class by its member name ("pistol", "assault",
// "sniper", "heavy", "shotgun"); the assault shot for anything else.
std::string_view ShotFor(std::string_view weaponClass);
}  // namespace clips

// How one stock sound is made.
struct StockSound {
    std::string_view name;
    float seconds;  // exact length of the made clip
    bool loops;     // made to repeat without a seam
    synth::Buffer (*make)(float seconds);
};

// Every stock sound, in a fixed order.
std::span<const StockSound> StockSounds();
const StockSound* FindStockSound(std::string_view name);
AudioClip MakeStockClip(const StockSound& sound);

// The recipes, grouped by kind in their own files.
namespace stock {
synth::Buffer ButtonClick(float seconds);
synth::Buffer Popup(float seconds);
synth::Buffer PanelSlide(float seconds);
synth::Buffer Coins(float seconds);
synth::Buffer Pickup(float seconds);
synth::Buffer BoostUp1(float seconds);
synth::Buffer BoostUp2(float seconds);
synth::Buffer HitMarker(float seconds);
synth::Buffer HeadShot(float seconds);

synth::Buffer ShotPistol(float seconds);
synth::Buffer ShotAssault(float seconds);
synth::Buffer ShotSniper(float seconds);
synth::Buffer ShotHeavy(float seconds);
synth::Buffer ShotShotgun(float seconds);
synth::Buffer Reload(float seconds);
synth::Buffer Explosion(float seconds);
synth::Buffer GrenadeThrow(float seconds);
synth::Buffer MeleeSwing(float seconds);
synth::Buffer Footstep1(float seconds);
synth::Buffer Footstep2(float seconds);
synth::Buffer Footstep3(float seconds);
synth::Buffer Footstep4(float seconds);

synth::Buffer EnemyDeath1(float seconds);
synth::Buffer EnemyDeath2(float seconds);
synth::Buffer EnemyDeath3(float seconds);
synth::Buffer EnemyDeath4(float seconds);
synth::Buffer EnemyDown1(float seconds);
synth::Buffer EnemyDown2(float seconds);
synth::Buffer EnemyDown3(float seconds);
synth::Buffer PlayerHurt(float seconds);
synth::Buffer PlayerDeath(float seconds);
synth::Buffer PlayerDrown(float seconds);

synth::Buffer MusicMenu(float seconds);
synth::Buffer MusicGameplay(float seconds);
}  // namespace stock

}  // namespace rv
