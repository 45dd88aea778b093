/*
 * Keeps the player's weapons as an indexed list and runs switches between them as one timed
 * sequence. Creation gathers the list, and the first frame picks a starting weapon unless a
 * selection has already run; later requests go through StartSelectWeapon. SelectWeapon lowers the
 * old weapon, waits, raises the new one, waits again, and only then makes it current and reports
 * it to the mission. After each wait it compares m_selectGeneration with the number it took at its
 * start and gives up if that has moved on.
 */
#include "game/combat/PlayerWeapons.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/InputControl.h"
#include "game/combat/WeaponBehavior.h"

namespace game {

void PlayerWeapons::Gather() {
    // Emptied first so that gathering again cannot list a weapon twice; positions in this list are
    // the weapon indexes used everywhere below.
    weaponBehaviors.clear();
    // Depth first below the set, switched-off weapons included: child order.
    for (size_t i = 0; i < Object().ChildCount(); ++i)
        for (WeaponBehavior* w : Object().Child(i)->FindAll<WeaponBehavior>(true))
            weaponBehaviors.push_back(w);
}

void PlayerWeapons::OnCreated() {
    Gather();
    // A mismatch is only logged: the set carries on with weaponBehaviors, which backs the indexes
    // in this code.
    if (weaponOrder.size() != weaponBehaviors.size())
        rv::Log::Warning("[PlayerWeapons] '" + Object().name + "' has " + std::to_string(weaponOrder.size()) +
                         " objects in weaponOrder but " + std::to_string(weaponBehaviors.size()) +
                         " weapons below it; both must list the weapons in the same order.");
    if (WeaponScope* mission = scope.Get(); mission && !mission->IsTestMode())
        mission->SetWeapons(weaponBehaviors);
}

void PlayerWeapons::OnFirstFrame() {
    // The mission controller may already have asked for a weapon in its own
    // first frame; the set's default choice must not undo that.
    if (m_selectionRequested || weaponBehaviors.empty()) return;
    const int count = static_cast<int>(weaponBehaviors.size());
    // The range test comes before the lookup, so a bad firstWeapon falls back to index 0 just as a
    // weapon the player does not hold does.
    const bool firstHeld =
        firstWeapon >= 0 && firstWeapon < count && weaponBehaviors[firstWeapon]->haveWeapon;
    StartSelectWeapon(firstHeld ? firstWeapon : 0);
}

void PlayerWeapons::OnDestroyed() {
    // A selection still waiting now fails its generation check at its next step.
    ++m_selectGeneration;
}

// Returns the list size, not -1, when no weapon has this key; callers test the result against the
// size before using it.
int PlayerWeapons::GetWeaponIndex(GameWeapons w) const {
    for (size_t i = 0; i < weaponBehaviors.size(); ++i)
        if (weaponBehaviors[i]->weaponKey == w) return static_cast<int>(i);
    return static_cast<int>(weaponBehaviors.size());
}

int PlayerWeapons::CurrentIndex() const {
    for (size_t i = 0; i < weaponBehaviors.size(); ++i)
        if (weaponBehaviors[i] == CurrentWeaponBehaviorComponent) return static_cast<int>(i);
    return -1;
}

void PlayerWeapons::StartSelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow) {
    // The running switch must be stopped before the new one starts, or two sequences would raise
    // and lower weapons at once.
    StopSequences("select");
    StartSequence(SelectWeapon(index, isOffhandThrow, endOffhandThrow), "select");
}

void PlayerWeapons::Holster(WeaponBehavior* weapon) {
    if (!weapon) return;
    // Aiming is dropped before the object goes off, so the weapon does not come back with its
    // sights up.
    weapon->SetAiming(false);
    weapon->Object().SetOn(false);
}

void PlayerWeapons::Draw(WeaponBehavior* weapon) {
    weapon->Object().SetOn(true);
    // The raise takes as long as SelectWeapon waits after this call, so the weapon is fully up
    // when it becomes current.
    weapon->BeginRaise(switchInTime);
}

rv::Sequence PlayerWeapons::SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow) {
    m_selectionRequested = true;
    // Taken before the index check, so even a refused request outdates older selections.
    const uint64_t generation = ++m_selectGeneration;
    if (index < 0 || index >= static_cast<int>(weaponBehaviors.size())) {
        rv::Log::Warning("[PlayerWeapons] SelectWeapon(" + std::to_string(index) + ") on '" + Object().name +
                         "', which has " + std::to_string(weaponBehaviors.size()) +
                         " weapons: no such weapon index; the weapon in hand stays.");
        co_return;
    }
    WeaponBehavior* chosen = weaponBehaviors[static_cast<size_t>(index)];
    // CurrentWeaponBehaviorComponent changes only after the raise, so during a switch it still
    // names the old weapon. A selection that replaces a half-done switch therefore starts from
    // that one.
    WeaponBehavior* previous = CurrentWeaponBehaviorComponent;
    const int previousIndex = CurrentIndex();
    m_switching = true;
    // A rifle put away behind its scope would leave the scope up over the
    // next weapon, which cannot toggle it: leave the scope first, as a
    // reload does.
    if (previous && previous != chosen && previous->IsSniper())
        if (WeaponScope* mission = scope.Get(); mission && mission->IsScopeShown()) mission->ZoomToggle();

    if (previous && previous != chosen) {
        previous->BeginLower(switchOutTime);
        co_await rv::Wait(switchOutTime);
        if (generation != m_selectGeneration) co_return;
        Holster(previous);
    }
    // Every other weapon is put away: only the one in hand is shown.
    for (WeaponBehavior* w : weaponBehaviors)
        if (w != chosen && w->Object().IsOn()) Holster(w);
    // The weapon in hand can be switched off here: when a selection is replaced while another
    // weapon is being raised, going back to the first one still needs a raise.
    if (previous != chosen || !chosen->Object().IsOn()) {
        Draw(chosen);
        co_await rv::Wait(switchInTime);
        if (generation != m_selectGeneration) co_return;
    }
    CurrentWeaponBehaviorComponent = chosen;
    m_switching = false;
    // Neither half of an off-hand throw is remembered. With weapon 2 in hand and the grenade at 5,
    // the way back would otherwise record 5 as the weapon held before.
    if (!isOffhandThrow && !endOffhandThrow && previousIndex >= 0 && previous != chosen)
        m_previousIndex = previousIndex;
    if (WeaponScope* mission = scope.Get()) mission->SetCurrentWeapon(chosen);

    if (isOffhandThrow) {
        // Throw, then go back to the weapon held before.
        chosen->ThrowGrenade();
        // m_switching is already false during this wait, so the player may pick another weapon;
        // the check below then drops the return trip.
        co_await rv::Wait(chosen->stats.fireInterval);
        if (generation != m_selectGeneration) co_return;
        const int back = previousIndex >= 0 ? previousIndex : m_previousIndex;
        // If the grenade was already in hand, back equals index and it stays there. This call
        // comes last because it stops the "select" sequence, which is this one when
        // StartSelectWeapon began it.
        if (back != index && back >= 0) StartSelectWeapon(back, false, true);
    }
}

void PlayerWeapons::InitWeapon() {
    StartSelectWeapon(firstWeapon);
    // Tells the mission about the weapon in hand right away; the selection reports its own choice
    // only once that is raised.
    if (CurrentWeaponBehaviorComponent)
        if (WeaponScope* mission = scope.Get()) mission->SetCurrentWeapon(CurrentWeaponBehaviorComponent);
}

void PlayerWeapons::SelectNextHeld(int direction) {
    const int count = static_cast<int>(weaponBehaviors.size());
    if (count == 0) return;
    const int start = CurrentIndex() < 0 ? 0 : CurrentIndex();
    for (int step = 1; step <= count; ++step) {
        // Adding count keeps the index positive when stepping back: with 4 weapons, start 0 and
        // direction -1, -1 % 4 is -1, plus 4 gives 3. The last step lands on start again, so a
        // lone held weapon causes no switch.
        const int i = ((start + direction * step) % count + count) % count;
        const WeaponBehavior* w = weaponBehaviors[static_cast<size_t>(i)];
        if (w->haveWeapon && !w->IsGrenade()) {
            if (i != start) StartSelectWeapon(i);
            return;
        }
    }
}

void PlayerWeapons::ThrowOffhandGrenade() {
    const int grenade = GetWeaponIndex(GameWeapons::misc_Grenades);
    if (grenade >= static_cast<int>(weaponBehaviors.size()) || m_switching) return;
    WeaponBehavior* w = weaponBehaviors[static_cast<size_t>(grenade)];
    if (!w->haveWeapon || w->IsBusy()) return;
    // The weapon in hand must be idle too, since the throw puts it away and would cut off its
    // reload or melee.
    if (CurrentWeaponBehaviorComponent && CurrentWeaponBehaviorComponent->IsBusy()) return;
    StartSelectWeapon(grenade, true, false);
}

void PlayerWeapons::OnFrame() {
    const FPSPlayer* player = nullptr;
    for (rv::SceneObject* o = &Object(); o && !player; o = o->Parent()) player = o->Get<FPSPlayer>();
    InputControl* input = player ? player->InputComponent.Get() : nullptr;
    // A missing player also leaves input null, so the first test guards the IsDead call.
    if (!input || player->IsDead() || GetTime().timeScale <= 0.0f) return;
    input->ReadThisFrame();
    if (input->grenadeHold || input->selectGrenPress) ThrowOffhandGrenade();
    if (m_switching) return;
    if (input->selectNextPress || input->mouseScrollWheel < 0.0f) SelectNextHeld(1);
    if (input->selectPrevPress || input->mouseScrollWheel > 0.0f) SelectNextHeld(-1);
    for (int n = 1; n <= 10; ++n) {
        const int slot = n % 10;  // "Select Weapon 1" .. "9", then "0"
        if (!input->SelectWeaponPress(slot)) continue;
        // The n-th weapon the player holds, in set order.
        int seen = 0;
        for (size_t i = 0; i < weaponBehaviors.size(); ++i) {
            const WeaponBehavior* w = weaponBehaviors[i];
            if (!w->haveWeapon || w->IsGrenade()) continue;
            // Counts held weapons, not indexes: with the grenade at 1 and weapons held at 0, 2 and
            // 3, key 2 selects index 2.
            if (++seen == n) {
                if (static_cast<int>(i) != CurrentIndex()) StartSelectWeapon(static_cast<int>(i));
                break;
            }
        }
    }
}

}  // namespace game
