#pragma once

namespace rv {
class SceneObject;
}

namespace game {

class UILoading;

// What a loading screen shows, the same from the menu and from a mission:
// the menus' backdrop, "Loading..." and the bar that follows the wait.
// Fills `object` and gives it its UILoading.
UILoading& BuildLoadingView(rv::SceneObject& object);

}  // namespace game
