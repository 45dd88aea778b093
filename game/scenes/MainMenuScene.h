#pragma once

namespace rv {
class World;
}

namespace game {

struct GameContent;

inline constexpr const char* kMainMenuSceneName = "MainMenu";
inline constexpr int kMainMenuBuildIndex = 1;

// The menu scene: the background, the shared controller, the screen manager
// with every menu screen, the dimming overlay and the popup.
void BuildMainMenuScene(rv::World& world, const GameContent& content);

}  // namespace game
