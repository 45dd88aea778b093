#pragma once

namespace rv {
class World;
}

namespace game {

class FiringRangeMaster;

// The range's own screen: status, weapon and wave lines, the controls hint
// and the on-screen touch controls.
void BuildFiringRangeHud(rv::World& world, FiringRangeMaster& master);

}  // namespace game
