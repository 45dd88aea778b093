#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/core/GameContent.h"
#include "game/ui/UIManager.h"
#include "tests/game/scenes/SceneTestSupport.h"

namespace game::test {

inline const GameContent& ShippedContent() {
    static const GameContent content = [] {
        GameContent c;
        std::string error;
        const char* env = std::getenv("RAVELIN_CONTENT_DIR");
        EXPECT_TRUE(LoadGameContent(env ? env : RAVELIN_SOURCE_DIR "/content", c, error)) << error;
        return c;
    }();
    return content;
}

// The menu scene on the shipped content, headless, with every scene of the
// game registered.
struct MenuStart {
    rv::World world{11};
    rv::UISystem& ui = world.AddSubsystem(std::make_unique<rv::UISystem>(world));
    rv::NullAudioBackend& audio = world.AddSubsystem(std::make_unique<rv::NullAudioBackend>(&world));
    const GameContent& content = ShippedContent();

    explicit MenuStart(const std::string& scene = "MainMenu") {
        GameConfiguration::ClearCarriedValues();
        RegisterGameScenes(world, content);
        world.LoadSceneNow(scene);
    }
    ~MenuStart() { GameConfiguration::ClearCarriedValues(); }

    static constexpr float kFrame = 1.0f / 60.0f;
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    void Step(float seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5f)); }
    void Tap(const rv::SceneObject& widget) {
        ui.Tap(widget.Get<rv::WidgetRect>()->ScreenRect().Center());
        StepFrames(1);
    }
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
