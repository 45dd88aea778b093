#pragma once
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/UIScreenType.h"

namespace game {

// A button on a screen and the screen it opens, wired in the scene.
struct NavigationPair {
    rv::Ref<rv::Button> button;
    UIScreenType screen = UIScreenType::MainMenu;
};

}  // namespace game
