#include "game/store/WeaponItem.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"

namespace game {

void WeaponItem::OnCreated() {
    if (rv::Button* b = btn_weapon.Get()) b->clicked.Connect([this] { OnWeapon(); });
}

void WeaponItem::InitWeapon(Weapon w) {
    weaponAttributes = std::move(w);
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
    // The store's side of the tile (manager.InitWeapon) arrives with the
    // weapon store.
}

}  // namespace game
