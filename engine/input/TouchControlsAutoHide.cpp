/*
 * On enabling and every frame, sets the opacity group from the device in use; in a world without
 * an InputRig the controls stay visible.
 */
#include "engine/input/TouchControlsAutoHide.h"

#include "engine/input/InputRig.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/OpacityGroup.h"

namespace rv {

void TouchControlsAutoHide::Apply() {
    const InputRig* rig = GetWorld().GetSubsystem<InputRig>();
    m_hidden = rig && rig->DeviceInUse() != InputRig::Device::Touch;
    if (OpacityGroup* group = Get<OpacityGroup>()) group->opacity = m_hidden ? 0.0f : 1.0f;
}

}  // namespace rv
