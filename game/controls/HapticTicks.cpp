/*
 * Turns changes in the player's state into pad rumble by comparing each frame's rounds, last hit
 * time and kill count with those kept from the frame before.
 */
#include "game/controls/HapticTicks.h"

#include "engine/input/InputRig.h"
#include "engine/runtime/World.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/ControlSettings.h"

namespace game {

void HapticTicks::ReadSetting() {
    enabled = ControlSettings::Read().haptics;
}

void HapticTicks::OnEnabled() {
    ReadSetting();
}

void HapticTicks::OnFrame() {
    if (!m_player) m_player = PlayerStatus::Find(GetWorld());
    const PlayerStatus* player = m_player.Get();
    if (!player) return;
    const WeaponBehavior* weapon = player->CurrentWeapon();
    // A shot is a round gone from the clip of the weapon still in hand.
    const int rounds = weapon ? (weapon->IsGrenade() ? weapon->ammo : weapon->bulletsLeft) : 0;
    // The weapon must be the same as last frame, or switching from 30 rounds to one with 8 would
    // count as a shot. A reload raises the count and so doesn't match.
    const bool fired = weapon && weapon == m_weapon && rounds < m_rounds;
    const bool hit = player->LastHitTime() > m_hitTime;
    const bool killed = player->KillsNoted() > m_kills;
    // Kept up to date even with haptics off, so switching them on doesn't buzz for something long
    // past.
    m_weapon = weapon;
    m_rounds = rounds;
    m_hitTime = player->LastHitTime();
    m_kills = player->KillsNoted();

    rv::InputRig* rig = GetWorld().GetSubsystem<rv::InputRig>();
    if (!enabled || !rig) return;
    // One rumble a frame at most, the strongest: a shot that kills gives the kill's buzz.
    if (killed)
        rig->Rumble(0.8f, 90);
    else if (hit)
        rig->Rumble(0.45f, 50);
    else if (fired)
        rig->Rumble(0.25f, 35);
}

}  // namespace game
