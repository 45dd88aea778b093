#pragma once
#include "engine/runtime/Random.h"
#include "game/core/GameContent.h"

namespace game {

// Lines up both teams for a team match as the menu would, the player (the
// stored name, region flag and avatar) member 0 of team A, unless teams are
// already lined up. For a start without the menu: --mission, or a gameplay
// scene opened on its own.
void LineUpTeamsIfMissing(bool teamDeathMatch, const GameContent& content, rv::Random& random);

}  // namespace game
