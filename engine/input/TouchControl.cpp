#include "engine/input/TouchControl.h"

#include "engine/input/InputRig.h"
#include "engine/runtime/World.h"

namespace rv {

InputRig* TouchControl::Rig() const { return GetWorld().GetSubsystem<InputRig>(); }

void TouchControl::OnEnabled() {
    if (InputRig* rig = Rig()) rig->Register(*this);
}

void TouchControl::OnDisabled() {
    LetGo();
    if (InputRig* rig = Rig()) rig->Unregister(*this);
}

}  // namespace rv
