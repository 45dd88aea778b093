#pragma once

namespace rv {
class Image;
}

namespace game {

// One step of a store's stat bar toward its target: fill += (target - fill) * t,
// per frame. A bar within a thousandth of its target lands on it and stops
// changing, so a still store draws no new frames.
void EaseStatBar(rv::Image* bar, float target, float t);

}  // namespace game
