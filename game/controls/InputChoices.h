#pragma once

namespace rv {
class InputRig;
class World;
}  // namespace rv

namespace game {

// Whether the mouse plays as a finger: "--set mouseTouch=1" (or 0) for this
// run, or else the keys page's stored switch.
bool MouseTouchWanted(const rv::World& world);
void StoreMouseTouch(bool on);

// The player's keys and the mouse's part put into effect on a rig.
void ApplyInputChoices(const rv::World& world, rv::InputRig& rig);

}  // namespace game
