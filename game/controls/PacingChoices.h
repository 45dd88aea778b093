#pragma once

namespace rv {
class World;
}

namespace game {

struct ControlSettings;

// The player's frame-rate choice put into effect on the loop's frame pacer,
// and the battery saver's: 30 frames a second and a cheaper picture (a lower
// render scale, no multisampling, plain shadow edges) on top of the stored
// graphics quality. `fromStart`: at start-up the renderer already has the
// stored quality, so only the battery saver changes it.
void ApplyPacingChoices(rv::World& world, const ControlSettings& settings, bool fromStart = false);

}  // namespace game
