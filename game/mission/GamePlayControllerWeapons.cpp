// Where the mission meets the player character and its weapon set.
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/PlayerWeapons.h"
#include "game/combat/WeaponBehavior.h"
#include "game/core/GameConfiguration.h"
#include "game/mission/GamePlayController.h"

namespace game {

using GC = GameConfiguration;

void GamePlayController::BindPlayer() {
    rv::SceneObject* p = player.Get();
    fps.Reset(p ? p->Find<FPSPlayer>() : nullptr);
    if (p && !fps)
        rv::Log::Warning("[GamePlayController] The player object '" + p->name + "' carries no FPSPlayer.");
}

void GamePlayController::PlacePlayer(const glm::vec3& position) {
    // The walker moves its capsule with it; a bare object just moves.
    FPSPlayer* character = fps.Get();
    if (character && character->Teleport(position)) return;
    if (rv::SceneObject* p = player.Get()) p->SetPosition(position);
}

GameWeapons GamePlayController::CurrentWeaponKey() const {
    const WeaponBehavior* w = curr_Weapon.Get();
    return w ? w->weaponKey : GameWeapons::none;
}

void GamePlayController::InitPlayerWeapons(WeaponType weaponClass) {
    if (isTestMode) return;
    for (const auto& ref : weaponBehaviours) {
        WeaponBehavior* w = ref.Get();
        if (!w) continue;
        if (w->type == weaponClass) {
            if (GC::GetGameIntegerGameValue(w->name) == 1) {
                w->haveWeapon = true;
                curr_Weapon.Reset(w);
            } else {
                w->haveWeapon = false;
            }
        } else if (w->weaponKey == GameWeapons::misc_Grenades) {
            w->haveWeapon = true;
            w->OnEnabled();
        } else {
            w->haveWeapon = false;
        }
    }
    // The weapon the player equipped in the store is the one in hand when it
    // is of the mode's class and owned; the last owned one of the class in
    // set order is only for a player who equipped none of it.
    const int equipped = GC::GetGameIntegerGameValue(GC::gameSelectedWeapon);
    if (equipped < 0 || equipped >= static_cast<int>(GC::gameWeapons.size())) return;
    const GameWeapons key = GC::gameWeapons[static_cast<size_t>(equipped)].weaponKey;
    for (const auto& ref : weaponBehaviours)
        if (WeaponBehavior* w = ref.Get();
            w && w->weaponKey == key && w->type == weaponClass && w->haveWeapon)
            curr_Weapon.Reset(w);
}

void GamePlayController::SetWeapons(const std::vector<WeaponBehavior*>& weapons) {
    weaponBehaviours.clear();
    for (WeaponBehavior* w : weapons) {
        // A null weapon still takes up a slot, because GiveWeapon uses the weapon set's index as
        // an index into this list.
        weaponBehaviours.emplace_back(w);
        if (!w) continue;
        for (Weapon& entry : GC::gameWeapons)
            if (entry.weaponKey == w->weaponKey) {
                w->InitWeaponStats(entry.type, entry.WeaponName());
                break;
            }
    }
}

void GamePlayController::SetCurrentWeapon(WeaponBehavior* weapon) {
    curr_Weapon.Reset(weapon);
}

// The selection runs as the weapon set's one selection rather than as a
// sequence of the controller: a give that lands during a switch then replaces
// that switch instead of racing it. Both end with the gameplay scene.
PlayerWeapons* GamePlayController::WeaponSet() const {
    rv::SceneObject* p = player.Get();
    return p ? p->Find<PlayerWeapons>() : nullptr;
}

void GamePlayController::GiveWeapon(int slot) {
    if (slot < 0 || slot >= static_cast<int>(weaponBehaviours.size())) {
        rv::Log::Warning("[GamePlayController] No weapon in slot " + std::to_string(slot) +
                         " of the player's set.");
        return;
    }
    if (WeaponBehavior* w = weaponBehaviours[static_cast<size_t>(slot)].Get()) w->haveWeapon = true;
    if (PlayerWeapons* set = WeaponSet()) set->StartSelectWeapon(slot, false, false);
}

void GamePlayController::GiveWeapon(GameWeapons weapon) {
    PlayerWeapons* set = WeaponSet();
    if (!set) return;
    // An index outside the slots ends in the other overload's warning, with nothing granted or
    // selected.
    GiveWeapon(set->GetWeaponIndex(weapon));
}

// Unlike GiveWeapon, this leaves haveWeapon alone and passes the slot on as it is.
void GamePlayController::SwitchWeapon(int slot) {
    if (PlayerWeapons* set = WeaponSet()) set->StartSelectWeapon(slot, false, false);
}

// Ends the player's invulnerability; has no effect while no FPSPlayer is bound.
void GamePlayController::Delay() {
    if (FPSPlayer* character = fps.Get()) character->invulnerable = false;
}

}  // namespace game
