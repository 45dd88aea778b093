#pragma once
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameContent.h"
#include "game/ui/UIManager.h"
#include "tests/game/scenes/SceneTestSupport.h"

namespace game::test {

inline const GameContent& ShippedContent() {
    static const GameContent content = [] {
        GameContent c;
        std::string error;
        EXPECT_TRUE(LoadGameContent(rv::test::HeadlessWorld::ContentDir(), c, error)) << error;
        return c;
    }();
    return content;
}

// The menu scene on the shipped content, headless, with every scene of the
// game registered, on the store the test keeps.
struct MenuStart : rv::test::HeadlessWorld {
    rv::UISystem& ui = AddUI();
    rv::NullAudioBackend& audio = world.AddSubsystem(std::make_unique<rv::NullAudioBackend>(&world));
    const GameContent& content = ShippedContent();

    explicit MenuStart(const std::string& scene = "MainMenu") : MenuStart(ShippedContent(), scene) {}
    // The same on other content, which must outlive the start.
    explicit MenuStart(const GameContent& other, const std::string& scene = "MainMenu")
        : HeadlessWorld({.seed = 11, .scene = nullptr, .memoryStore = false}), content(other) {
        GameConfiguration::ClearCarriedValues();
        RegisterGameScenes(world, content);
        world.LoadSceneNow(scene);
    }
    ~MenuStart() override { GameConfiguration::ClearCarriedValues(); }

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
