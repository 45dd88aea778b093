#pragma once

namespace rv {
class World;
}

namespace game {

inline constexpr const char* kMainMenuSceneName = "MainMenu";
inline constexpr int kMainMenuBuildIndex = 1;

// The menu scene: the background, the screen manager with the screens built
// so far, the dimming overlay and the popup.
void BuildMainMenuScene(rv::World& world);

}  // namespace game
