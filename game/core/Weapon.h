#pragma once
#include <string>

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "game/core/GameEnums.h"

namespace game {

// The price of a weapon or a companion.
struct WeaponPurchaseable {
    PurchaseType purchaseType = PurchaseType::Cash;
    int weaponPrice = 0;
};

// One entry of the game's weapon table. Its position in the table is its
// weaponIndex. Pictures are asset names; weaponObj is the model on the store
// stage, wired by the scene that shows it.
struct Weapon {
    std::string weaponName;  // may be empty in content: see WeaponName()
    WeaponType type = WeaponType::none;
    GameWeapons weaponKey = GameWeapons::none;
    rv::Ref<rv::SceneObject> weaponObj;
    std::string spr_Weapon;
    std::string sil_Weapon;
    float weaponDamage = 0.0f;  // store bars, 0 to 1
    float weaponClipSize = 0.0f;
    float weaponRange = 0.0f;
    float weaponAccuracy = 0.0f;
    int weaponIndex = 0;
    bool isWeaponPurchaseable = false;  // false: owned without buying
    WeaponPurchaseable purchasingAttributes;

    // The display name, which is also the weapon's ownership key in the
    // preference store. An empty weaponName is first built from weaponKey
    // (BuildName) and kept; a name that comes out empty is built again on
    // every read.
    const std::string& WeaponName();
    // Stores the name and notes it in the debug log.
    void WeaponName(std::string value);

    // The enumerator name split at its underscores, the class word dropped,
    // each remaining piece followed by one space: assault_AK47 gives "AK47 ".
    // The trailing space is part of the ownership key.
    static std::string BuildName(GameWeapons key);
};

}  // namespace game
