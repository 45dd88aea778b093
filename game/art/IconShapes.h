#pragma once
#include "engine/render/Path.h"

namespace rv::art {

// Icon outlines in a box of `s` pixels, for HUD icons and touch buttons.
Path SkullShape(float s);
Path SkullHoles(float s);
Path ArrowUp(float s);
Path ChevronsDown(float s);
Path CircularArrow(float s);
Path SwapArrows(float s);
Path PauseBars(float s);
Path PlayTriangle(float s);
Path Cross(float s, float thickness);
Path Tick(float s);
Path Reticle(float s);
Path BulletShape(float s);
Path HeartShape(float s);
Path PlusShape(float s, float thickness);
Path GearShape(float s);
Path PadlockBody(float s);
Path PadlockShackle(float s);
Path SmallGrenade(float s);

}  // namespace rv::art
