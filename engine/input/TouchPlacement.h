#pragma once
#include <glm/vec2.hpp>

#include "engine/input/InputRig.h"
#include "engine/input/TouchControl.h"

namespace rv {

// Where an on-screen control sits, in the units of a thumb: its centre is a
// point of the screen (fractions, 0,0 top left) moved by a distance in
// inches, and its size is in inches too, so it stays the same under the
// thumb on a phone, a tablet or a desktop window.
struct TouchPlacement {
    glm::vec2 anchor{0.0f, 1.0f};           // bottom left by default
    glm::vec2 offsetInches{1.0f, -1.0f};    // right and down are positive
    float sizeInches = 0.5f;                // edge (or diameter) of the control
    // Never more than this fraction of the screen's short side, so a tiny
    // window with a dense display is not all buttons.
    float maxScreenFraction = 0.3f;

    ScreenRect Place(const ScreenMetrics& screen) const;
};

// An area given as fractions of the screen (the look pad's half).
struct ScreenFraction {
    glm::vec2 min{0.5f, 0.0f};
    glm::vec2 max{1.0f, 1.0f};

    ScreenRect Place(const ScreenMetrics& screen) const;
};

}  // namespace rv
