#pragma once
#include <string>

#include "engine/runtime/Component.h"

namespace rv {
class World;
}

namespace game {

// A mission that cannot be played (its map could not be built, the store
// names no mode or level it has) ends at once rather than leaving the player,
// or the autoplay bot, in a scene where nothing can ever happen. The reason
// is carried to the menu, which shows it in a popup; under autoplay the bot
// prints it as the mission's outcome "error" and the run exits non-zero.
class MissionAbandon : public rv::Component {
  public:
    std::string reason;  // wired by the scene that could not be built

    void OnFirstFrame() override;

    // Logs the reason, carries it to the menu and loads the menu scene.
    static void Abandon(rv::World& world, const std::string& reason);
};

}  // namespace game
