#pragma once
#include "engine/render/Bitmap.h"

namespace rv::art {

// The game's icon ("spr_AppIcon" at 128 px): a reticle on an orange tile.
// Any size draws the same shape, so the installed icons come from here too.
Bitmap DrawAppIcon(int size);

}  // namespace rv::art
