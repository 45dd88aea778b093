/*
 * Builds the menu's loading screen, hidden at first, by filling an empty menu screen with the
 * shared loading view.
 */
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/LoadingView.h"
#include "game/ui/MenuScreens.h"
#include "game/ui/UILoading.h"
#include "game/ui/WidgetKit.h"

namespace game {

using namespace kit;

UIScreen& BuildLoadingScreen(MenuScene& scene) {
    UIScreen& screen = MenuScreen(scene.root, "LoadingScreen", UIScreenType::Loading);
    UILoading& loading = BuildLoadingView(screen.Object());
    // This stays null until this builder has run, so builders that need it must come later.
    scene.loading = &loading;
    return screen;
}

}  // namespace game
