/*
 * Fills a weapon tile and passes its clicks to the store. The two InitWeapon overloads build on
 * each other: the store's one fills the plain tile first, then sets ownership and overlays from
 * saved values. Without a manager a click only plays the sound.
 */
#include "game/store/WeaponItem.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/store/WeaponStore.h"

namespace game {

void WeaponItem::OnCreated() {
    if (rv::Button* b = btn_weapon.Get()) b->clicked.Connect([this] { OnWeapon(); });
}

void WeaponItem::InitWeapon(Weapon w) {
    weaponAttributes = std::move(w);
    // Read from the member, as `w` has been moved from by now.
    const std::string& name = weaponAttributes.WeaponName();
    Object().name = name;
    if (rv::Image* picture = img_Weapon.Get()) {
        picture->sprite = weaponAttributes.spr_Weapon;
        if (rv::Text* label = picture->Object().Find<rv::Text>()) label->text = name;
    } else if (rv::Text* label = Object().Find<rv::Text>()) {
        label->text = name;
    }
}

void WeaponItem::SetSelectedPanel(bool on) {
    if (rv::SceneObject* o = selected.Get()) o->SetOn(on);
}

void WeaponItem::SetLockedPanel(bool on) {
    if (rv::SceneObject* o = locked.Get()) o->SetOn(on);
}

void WeaponItem::OnWeapon() {
    GameConfiguration::PlayButtonSound();
    if (WeaponStore* store = manager.Get()) store->InitWeapon(*this);
}

void WeaponItem::InitWeapon(Weapon w, WeaponStore& m) {
    using GC = GameConfiguration;
    manager.Reset(&m);
    InitWeapon(std::move(w));
    // Written before the lock is read below, so a free weapon, whose key now holds 1, shows none.
    if (!weaponAttributes.isWeaponPurchaseable) GC::SetintegerGameValue(weaponAttributes.WeaponName(), 1);
    SetSelectedPanel(GC::GetGameIntegerGameValue(GC::gameSelectedWeapon) == weaponAttributes.weaponIndex);
    SetLockedPanel(GC::GetGameIntegerGameValue(weaponAttributes.WeaponName()) != 1);
}

}  // namespace game
