#include "app/AutoplayDirector.h"

#include "game/scenes/FiringRangeBot.h"
#include "game/ui/FirstRunBot.h"

namespace rv::app {

void AutoplayDirector::SceneLoaded(World& world) {
    game::FirstRunBot::AttachIfFirstRunScene(world);
    game::FiringRangeBot::AttachIfFiringRange(world);
}

}  // namespace rv::app
