#include "app/AutoplayDirector.h"

#include "game/ui/FirstRunBot.h"

namespace rv::app {

void AutoplayDirector::SceneLoaded(World& world) {
    game::FirstRunBot::AttachIfFirstRunScene(world);
}

}  // namespace rv::app
