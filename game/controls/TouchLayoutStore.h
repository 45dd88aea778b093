#pragma once
#include "engine/input/TouchControlSet.h"
#include "engine/input/TouchLayout.h"

namespace rv {
class World;
}

namespace game {

// The player's arrangement of the on-screen controls in the store: one
// text key per control (ControlSettings::touchSlotKeyPrefix + its name),
// plus the fixed-stick and left-handed switches.
namespace touch_layout {

// What a new player gets: the engine's layout with the floating stick.
rv::TouchLayout Default();
// The stored layout, made sound for `screen`: a control off the screen, of a
// negative or giant size or an opacity outside 0..1 is clamped (one log line
// for the lot); a slot that cannot be read drops the whole layout back to
// the default (one log line).
rv::TouchLayout Load(const rv::ScreenInfo& screen);
void Save(const rv::TouchLayout& layout);
// The stored layout and the fire button's drag-to-look put into effect on
// a scene's touch controls.
void ApplyStored(rv::World& world, rv::TouchControlSet& controls);

}  // namespace touch_layout
}  // namespace game
