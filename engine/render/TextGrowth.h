#pragma once
#include <algorithm>

namespace rv {

// The pixel size a text is drawn at when the player's text size grows it:
// `grown` while it fits its box, else smaller a step at a time, never under
// `own`, its size at the normal text size. `fits(pixelSize)` measures.
template <class Fits>
int GrownPixelSize(int own, int grown, Fits fits) {
    constexpr int kSteps = 4;
    int size = grown;
    for (int step = 0; step < kSteps && size > own && !fits(size); ++step)
        size = std::max(own, grown - (grown - own) * (step + 1) / kSteps);
    return size;
}

}  // namespace rv
