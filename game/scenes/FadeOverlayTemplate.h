#pragma once
#include "engine/runtime/Template.h"

namespace game {

// The fade overlay a gameplay scene hands its player (FPSPlayer's
// levelLoadFadeObj): a full-screen canvas above everything with one black
// picture, faded by its LevelLoadFade.
rv::Template MakeFadeOverlayTemplate();

}  // namespace game
