#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/World.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameContent.h"
#include "game/scenes/GameScenes.h"

namespace game::test {

// One start of the game, headless: the real scenes on a store that outlives
// the start, so a second start sees what the first one saved.
struct GameStart {
    rv::World world{11};
    rv::UISystem& ui = world.AddSubsystem(std::make_unique<rv::UISystem>(world));
    rv::NullAudioBackend& audio = world.AddSubsystem(std::make_unique<rv::NullAudioBackend>(&world));
    GameContent content;

    explicit GameStart(const std::string& scene = kInitialSceneName) {
        GameConfiguration::ClearCarriedValues();
        RegisterGameScenes(world, content);
        world.LoadSceneNow(scene);
    }
    ~GameStart() { GameConfiguration::ClearCarriedValues(); }

    static constexpr float kFrame = 1.0f / 60.0f;
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    void Step(float seconds) { StepFrames(static_cast<int>(seconds / kFrame + 0.5f)); }
    void Tap(const rv::SceneObject& widget) {
        ui.Tap(widget.Get<rv::WidgetRect>()->ScreenRect().Center());
        StepFrames(1);
    }
    rv::SceneObject* Find(const std::string& name) { return world.FindObject(name, true); }
};

}  // namespace game::test
