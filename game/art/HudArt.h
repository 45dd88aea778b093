#pragma once
#include <string>

namespace rv {
class PictureRegistry;
}

namespace rv::art {

// The damage-direction arcs: kDamageArcSteps pictures of one red arc, the
// i-th turned i steps clockwise from straight up (the arc's bulge faces the
// attacker's side of the screen). 128 x 128 each.
inline constexpr int kDamageArcSteps = 16;
std::string DamageArcName(int step);
void RegisterHudPictures(PictureRegistry& registry);

}  // namespace rv::art
