/*
 * Gives up a mission by storing the reason and loading the menu scene; the first reason wins,
 * since further calls return at once while missionProblem is still set.
 */
#include "game/mission/MissionAbandon.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"

namespace game {

namespace {
constexpr int kMenuBuildPosition = 1;
}

void MissionAbandon::OnFirstFrame() {
    Abandon(GetWorld(), reason);
}

void MissionAbandon::Abandon(rv::World& world, const std::string& reason) {
    if (!GameConfiguration::missionProblem.empty()) return;  // already on its way out
    rv::Log::Error("[Gameplay] The mission cannot be played: " + reason);
    GameConfiguration::missionProblem = reason;
    world.LoadScene(kMenuBuildPosition);
}

}  // namespace game
