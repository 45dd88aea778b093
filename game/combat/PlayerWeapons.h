#pragma once
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Sequence.h"
#include "game/combat/MissionRoles.h"
#include "game/core/GameEnums.h"

namespace game {

class WeaponBehavior;

// The player's weapon set. Its children are the weapons; index i of
// weaponOrder is weapon index i. It hands its weapons to the mission
// controller when created and reports the weapon in hand after every switch.
class PlayerWeapons : public rv::Component {
  public:
    std::vector<rv::Ref<rv::SceneObject>> weaponOrder;
    std::vector<WeaponBehavior*> weaponBehaviors;
    int firstWeapon = 0;
    WeaponBehavior* CurrentWeaponBehaviorComponent = nullptr;
    RoleHandle<WeaponScope> scope;  // the mission's, handed by the scene builder

    float switchOutTime = 0.22f;  // lowering the weapon in hand
    float switchInTime = 0.28f;   // raising the new one

    // Timed sequence: switch to weapon index `index` with the switch motion,
    // report it with SetCurrentWeapon once it is in hand. An off-hand throw
    // raises the grenade, throws it and goes back to the weapon held before.
    rv::Sequence SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow);
    // Starts SelectWeapon as this set's one running selection (a new one
    // replaces a switch still under way).
    void StartSelectWeapon(int index, bool isOffhandThrow = false, bool endOffhandThrow = false);
    void InitWeapon();
    int GetWeaponIndex(GameWeapons w) const;

    int CurrentIndex() const;
    bool IsSwitching() const { return m_switching; }
    // The next or previous weapon the player holds, skipping the grenade.
    void SelectNextHeld(int direction);
    // Off-hand grenade: throw one without putting the weapon in hand away for long.
    void ThrowOffhandGrenade();

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

  private:
    void Gather();
    void Holster(WeaponBehavior* weapon);
    void Draw(WeaponBehavior* weapon);

    bool m_selectionRequested = false;
    bool m_switching = false;
    uint64_t m_selectGeneration = 0;  // a newer selection ends an older one at its next step
    int m_previousIndex = 0;
};

}  // namespace game
