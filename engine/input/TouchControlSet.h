#pragma once
#include "engine/input/TouchButton.h"
#include "engine/input/TouchStick.h"
#include "engine/runtime/Ref.h"

namespace rv {

class SceneObject;
class World;

// The standard on-screen controls of a first-person shooter, one child
// object each under a parent the screen owns: the move stick at the bottom
// left, the look pad over the right half, and buttons around the right thumb
// (fire, zoom, reload, jump, crouch, grenade, weapon switch) with pause in
// the top right corner. A screen shows or hides them all by switching the
// parent, or one by switching its object, and moves one by changing its
// placement.
struct TouchControlSet {
    Ref<TouchStick> move;
    Ref<TouchLookPad> look;
    Ref<TouchButton> fire, zoom, reload, jump, crouch, grenade, weaponSwitch, pause;

    static TouchControlSet Build(World& world, SceneObject& parent);
};

}  // namespace rv
