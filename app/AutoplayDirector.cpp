/*
 * At each scene load, offers the world to three bots in turn and leaves it to each attach function
 * to decide whether the scene is its own.
 */
#include "app/AutoplayDirector.h"

#include "game/mission/MissionBot.h"
#include "game/scenes/FiringRangeBot.h"
#include "game/ui/FirstRunBot.h"

namespace rv::app {

void AutoplayDirector::SceneLoaded(World& world) {
    game::FirstRunBot::AttachIfFirstRunScene(world);
    game::FiringRangeBot::AttachIfFiringRange(world);
    game::MissionBot::AttachIfGameplayScene(world, m_verbose, m_holdResultSeconds);
}

}  // namespace rv::app
