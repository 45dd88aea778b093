/*
 * Decides whether the mouse acts as a finger and puts that, with the stored keys, into effect on
 * an input rig.
 */
#include "game/controls/InputChoices.h"

#include "engine/input/InputRig.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Log.h"
#include "game/controls/KeyChoices.h"
#include "game/core/ControlSettings.h"
#include "game/core/GameConfiguration.h"

namespace game {

using GC = GameConfiguration;

// The launch setting outranks the store but is not written to it, so it lasts for this run.
bool MouseTouchWanted(const rv::World& world) {
    const std::string launch = rv::LaunchSettings::Read(world, ControlSettings::mouseTouchKey);
    if (launch == "1") return true;
    if (launch == "0") return false;
    if (!launch.empty())
        rv::Log::Warning("--set mouseTouch=" + launch + " is not 0 or 1; keeping the stored choice");
    // Reached with no launch value or an unusable one; a stored value other than 1 counts as off.
    return GC::GetGameIntegerGameValue(ControlSettings::mouseTouchKey) == 1;
}

void StoreMouseTouch(bool on) {
    GC::SetintegerGameValue(ControlSettings::mouseTouchKey, on ? 1 : 0);
}

void ApplyInputChoices(const rv::World& world, rv::InputRig& rig) {
    KeyChoices::Read().ApplyTo(rig);
    rig.SetMouseAsFinger(MouseTouchWanted(world));
}

}  // namespace game
