#pragma once
#include <vector>

#include "engine/runtime/World.h"

namespace game {

class GamePlayController;
struct GameContent;

// The head-up display of a gameplay scene, laid out for touch on the
// 1280 x 720 reference canvas (and usable with mouse and keys): health, the
// kill counter and level number, grenades, the aids (medical kit,
// auto-shoot, super power), the crosshair and headshot flash, the briefing,
// the scope, the banners, the pause and loading screens, the loot-box weapon
// screen and the result panel, all wired into the controller. The on-screen
// sticks and buttons of the touch-input rig sit on a canvas above it.
struct GameplayHudParts {
    // The touch move stick's parent: switched off, it keeps the player on
    // the spot (a sniper's perch).
    rv::SceneObject* freeMovement = nullptr;
    // What the sniper scope hides and brings back (zoomScrnObjects).
    std::vector<rv::SceneObject*> hiddenWhileScoped;
};
GameplayHudParts BuildGameplayHud(rv::World& world, GamePlayController& controller,
                                  const GameContent& content);

}  // namespace game
