#pragma once
#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"
#include "engine/ui/WidgetFrame.h"

namespace rv {

class SceneObject;

// Where an on-screen control sits, in the units of a thumb: its centre is a
// point of the screen (fractions, 0,0 bottom left as for widgets) moved by a
// distance in inches, and its size is in inches too, so it stays the same
// under the thumb on a phone, a tablet or a desktop window.
struct TouchPlacement {
    glm::vec2 anchor{0.0f, 0.0f};        // bottom left by default
    glm::vec2 offsetInches{1.0f, 1.0f};  // right and up are positive
    float sizeInches = 0.5f;             // edge (or diameter) of the control
    // Never more than this fraction of the screen's short side, so a tiny
    // window with a dense display is not all buttons.
    float maxScreenFraction = 0.3f;
    // A control anchored to the bottom stays under this fraction of the
    // height: the strip above belongs to the buttons a screen puts there
    // (pause, aids), which a short wide phone would otherwise bring down
    // onto the upper controls.
    float ceilingFraction = 0.84f;

    // The control's square on the screen, in widget space (pixels, y up).
    Rect Place(const ScreenInfo& screen) const;
};

// The part of the screen a control may take: all of it but a notch's or a
// rounded corner's inset (ScreenInfo::safeInsets).
Rect ThumbArea(const ScreenInfo& screen);
// Where a placement's anchor lies on the screen: a fraction of that part.
glm::vec2 AnchorPoint(glm::vec2 anchor, const ScreenInfo& screen);

// Pixels per inch of a control. In the hand, the screen's own; in a desktop
// window, whose inches are far from any thumb, the window counts as a phone
// of its height, so the controls keep their share of it on any monitor.
float ControlDpi(const ScreenInfo& screen);
inline constexpr float kPhoneShortSideInches = 2.9f;  // a 6-inch 16:9 phone held sideways

// An area given as fractions of the screen (the look pad's half).
struct ScreenFraction {
    glm::vec2 min{0.5f, 0.0f};
    glm::vec2 max{1.0f, 1.0f};

    Rect Place(const ScreenInfo& screen) const;
};

// Sets an object's WidgetRect so the widget covers `screenRect` (widget
// space, pixels), whatever canvas scaling and parent lie above it.
void PlaceWidget(SceneObject& object, const Rect& screenRect, const ScreenInfo& screen);

}  // namespace rv
