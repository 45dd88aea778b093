#pragma once
#include <string>
#include <vector>

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameContent.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UIScreenType.h"

namespace rv {
class World;
}

namespace game {

class MainMenuController;
class UIModeSelection;
class UILoading;

// What every screen builder of the menu scene is handed: the world, the
// content tables, the root the screens sit under (the screen manager finds
// them there) and the scene's shared controller. Each screen is built by one
// function in a file of its own, so a screen can be rebuilt without touching
// the others.
struct MenuScene {
    rv::World& world;
    const GameContent& content;
    rv::SceneObject& root;
    MainMenuController& controller;
    // Set as the screens that others use are built.
    UIModeSelection* modeSelection = nullptr;
    UILoading* loading = nullptr;
    // Screens over the menu that answer the back key themselves while shown;
    // the screen manager leaves the key to them.
    std::vector<rv::SceneObject*> backKeyOwners{};
};

// The size of every menu button's smaller side, in canvas units: 9 mm on a
// 6-inch phone of every shape held in landscape. The canvas shows its 1280 by
// 720 units whole, so the tightest is the 20:9 phone, whose 720 units span
// 62.5 mm of height: 9 mm is 103.7 units there (94.5 at 4:3, 86.7 at 16:9).
inline constexpr float kThumb = 104.0f;

// A screen under the manager: full size, with its opacity group, shown or
// hidden from the start.
UIScreen& MenuScreen(rv::SceneObject& root, const std::string& name, UIScreenType id, bool shown = false);
// The screen's title across the top.
rv::Text& ScreenTitle(rv::SceneObject& screen, const std::string& title);
// The top-left back button, wired as the screen's back button.
rv::Button& BackButton(UIScreen& screen);
// A screen with only its title and back button; `note` says what comes.
UIScreen& BuildTitledShell(MenuScene& scene, const std::string& name, UIScreenType id,
                           const std::string& title, const std::string& note);

// Shrinks each button caption that would not fit its button on one line.
void FitButtonCaptions(rv::SceneObject& root);

}  // namespace game
