#pragma once
#include "engine/runtime/World.h"

namespace game {

class GamePlayController;

// What the team matches add to a gameplay scene's head-up display, on the
// HUD and mission-screen canvases BuildGameplayHud made: the team death
// match's bar (both scores around the clock), TeamsUp's bar (round wins
// around the round clock), the start countdown, the kill feed under the
// health panel, the TeamsUp scoreboard under its bar, and the team result
// screen. Thumbs keep the lower corners: everything here sits in the top half.
struct TeamHudParts {
    rv::SceneObject* tdmBar = nullptr;
    rv::SceneObject* teamsUpBar = nullptr;
    rv::SceneObject* killFeed = nullptr;
    rv::SceneObject* scoreboard = nullptr;
};
TeamHudParts BuildTeamHud(rv::World& world, GamePlayController& controller);

}  // namespace game
