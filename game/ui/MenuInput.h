#pragma once

namespace rv {
class World;
}

namespace game {

// The two things the menu asks of the touch-input rig.

// The device back key (Escape on desktop) was released in this frame.
bool BackKeyReleased(rv::World& world);

// Unlocks the pointer and makes it visible, in the rig and in the window.
void ReleasePointer(rv::World& world);

}  // namespace game
