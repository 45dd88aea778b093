#include "game/scenes/GameScenes.h"

#include "game/scenes/InitialScene.h"

namespace game {

void RegisterGameScenes(rv::World& world, const GameContent& /*content*/) {
    world.RegisterScene(kInitialSceneName, 0, [](rv::World& w) { BuildInitialScene(w); });
}

}  // namespace game
