#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

// The loot box of a Shooting or Boss level: walking into it opens the weapon
// screen, which hands the player a weapon.
class LootBox : public rv::Component {
public:
    bool istrigger = false;
    rv::Ref<rv::SceneObject> smoke;

    void OnColliderEntered(rv::Collider& other) override;
};

}  // namespace game
