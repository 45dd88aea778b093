/*
 * Looks the rig and screen up through the control's world on each call, storing neither.
 */
#include "engine/input/TouchControl.h"

#include "engine/input/InputRig.h"
#include "engine/runtime/World.h"

namespace rv {

InputRig* TouchControl::Rig() const {
    return GetWorld().GetSubsystem<InputRig>();
}

ScreenInfo TouchControl::Screen() const {
    return ScreenOf(GetWorld());
}

}  // namespace rv
