/*
 * Ties each scene's name and build position to a callback that builds it, so the world can open
 * scenes by either without knowing the builders.
 */
#include "game/scenes/GameScenes.h"

#include "game/scenes/FiringRangeScene.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/InitialScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/MapViewScene.h"
#include "game/scenes/ShowcaseScene.h"

namespace game {

void RegisterGameScenes(rv::World& world, const GameContent& content) {
    world.RegisterScene(kInitialSceneName, 0, [](rv::World& w) { BuildInitialScene(w); });
    world.RegisterScene(kShowcaseSceneName, kShowcaseBuildIndex, [](rv::World& w) { BuildShowcaseScene(w); });
    // This callback holds only a reference to content and reads it when it runs, long after this
    // function may have returned.
    world.RegisterScene(kMainMenuSceneName, kMainMenuBuildIndex,
                        [&content](rv::World& w) { BuildMainMenuScene(w, content); });
    RegisterGameplayScenes(world, content);
    RegisterMapViewScenes(world, content);
    world.RegisterScene(kFiringRangeSceneName, kFiringRangeBuildIndex,
                        [](rv::World& w) { BuildFiringRange(w); });
}

}  // namespace game
