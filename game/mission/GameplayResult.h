#pragma once
#include "engine/runtime/SceneObject.h"

namespace game {

class GamePlayController;
class MissionComplete;
struct MissionTable;

// The mission result panel under `canvas`, switched off: the four reward rows
// (kills, headshots, time, total; before and after the boost), the treasure
// bank, the profile strip and the buttons, with the content's rates.
MissionComplete& BuildMissionResult(rv::SceneObject& canvas, GamePlayController& controller,
                                    const MissionTable& tuning);

}  // namespace game
