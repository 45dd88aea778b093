#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/core/Weapon.h"

namespace rv {
class Button;
class Image;
}  // namespace rv

namespace game {

class WeaponStore;

// One weapon tile: in the weapon store's showcase, and without a store on
// the gameplay scene's loot-box screen, where it only shows the weapon's
// picture and name.
class WeaponItem : public rv::Component {
  public:
    rv::Ref<rv::Image> img_Weapon;
    rv::Ref<rv::Button> btn_weapon;
    rv::Ref<rv::SceneObject> selected;  // highlight overlay
    rv::Ref<rv::SceneObject> locked;    // lock overlay
    Weapon weaponAttributes;
    rv::Ref<WeaponStore> manager;  // empty outside the store

    // The plain tile: names the object and its label after WeaponName and
    // shows spr_Weapon; touches neither overlay nor the saved state.
    void InitWeapon(Weapon w);
    // The store's tile: also marks a free weapon owned, and shows the
    // highlight on the equipped weapon and the lock on one not owned.
    void InitWeapon(Weapon w, WeaponStore& m);
    void SetSelectedPanel(bool on);
    void SetLockedPanel(bool on);
    void OnWeapon();

    void OnCreated() override;
};

}  // namespace game
