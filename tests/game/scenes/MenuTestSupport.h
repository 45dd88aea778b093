#pragma once
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameContent.h"
#include "game/ui/UIManager.h"
#include "tests/game/scenes/SceneTestSupport.h"

namespace game::test {

inline const GameContent& ShippedContent() {
    return rv::test::GameWorld::ShippedContent();
}

// The menu scene on the shipped content, headless, with every scene of the
// game registered, on the store the test keeps.
struct MenuStart : rv::test::GameWorld {
    rv::UISystem& ui = UI();

    explicit MenuStart(const std::string& scene = "MainMenu") : MenuStart(ShippedContent(), scene) {}
    // The same on other content, which must outlive the start.
    explicit MenuStart(const GameContent& other, const std::string& scene = "MainMenu")
        : GameWorld({.seed = 11, .memoryStore = false, .content = &other, .scene = scene}) {}

    UIScreenType Active() {
        UIManager* manager = UIManager::Instance();
        return manager && manager->GetActiveScreen() ? manager->GetActiveScreen()->screenID
                                                     : UIScreenType::MainMenu;
    }
    // The named widget on the screen in view (names repeat across screens).
    rv::SceneObject* OnView(const std::string& name) {
        UIManager* manager = UIManager::Instance();
        UIScreen* active = manager ? manager->GetActiveScreen() : nullptr;
        return active ? active->Object().FindDescendant(name) : nullptr;
    }
    void TapNamed(const std::string& name) {
        rv::SceneObject* object = OnView(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(*object);
    }
};

}  // namespace game::test
