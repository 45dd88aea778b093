#include "game/ui/MenuInput.h"

#include "engine/input/InputRig.h"
#include "engine/runtime/World.h"

namespace game {

bool BackKeyReleased(rv::World& world) {
    const rv::InputRig* rig = world.GetSubsystem<rv::InputRig>();
    return rig && rig->BackKeyReleased();
}

void ReleasePointer(rv::World& world) {
    // The rig applies the same state to the window, when there is one.
    if (rv::InputRig* rig = world.GetSubsystem<rv::InputRig>()) {
        rig->SetPointerLocked(false);
        rig->SetPointerVisible(true);
    }
}

}  // namespace game
