#pragma once
#include <algorithm>

namespace rv {

// The pixel size a text is drawn at: `grown` (its size at the player's text
// size) while it fits its box, else smaller a step at a time down to `own`,
// its size at the normal text size; a text that may shrink goes on down, a
// step at a time, to `least`. `fits(pixelSize)` measures.
template <class Fits>
int DrawnPixelSize(int own, int grown, int least, Fits fits) {
    constexpr int kSteps = 4;
    int size = grown;
    for (int step = 0; step < kSteps && size > own && !fits(size); ++step)
        size = std::max(own, grown - (grown - own) * (step + 1) / kSteps);
    const int from = size;
    for (int step = 0; step < kSteps && size > least && !fits(size); ++step)
        size = std::max(least, from - (from - least) * (step + 1) / kSteps);
    return size;
}

}  // namespace rv
