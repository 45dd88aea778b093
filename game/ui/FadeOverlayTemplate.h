#pragma once
#include "engine/runtime/Template.h"

namespace game {

// The fade overlay a gameplay scene hands its player (FPSPlayer's
// levelLoadFadeObj): a full-screen canvas with one black picture, faded by its
// LevelLoadFade. It covers the view, the HUD and the touch controls but stays
// under the mission's screens: a fade runs on game time, so a pause taken
// while it is half done holds it, and the pause screen must still be seen.
inline constexpr int kFadeOverlaySortOrder = 15;
rv::Template MakeFadeOverlayTemplate();

}  // namespace game
