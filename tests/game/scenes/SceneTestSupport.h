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
#include "tests/support/HeadlessWorld.h"

namespace game::test {

// One start of the game, headless: the real scenes on a store that outlives
// the start, so a second start sees what the first one saved.
struct GameStart : rv::test::HeadlessWorld {
    rv::UISystem& ui = AddUI();
    rv::NullAudioBackend& audio = world.AddSubsystem(std::make_unique<rv::NullAudioBackend>(&world));
    GameContent content;

    explicit GameStart(const std::string& scene = kInitialSceneName)
        : HeadlessWorld({.seed = 11, .scene = nullptr, .memoryStore = false}) {
        GameConfiguration::ClearCarriedValues();
        RegisterGameScenes(world, content);
        world.LoadSceneNow(scene);
    }
    ~GameStart() override { GameConfiguration::ClearCarriedValues(); }

    rv::SceneObject* Find(const std::string& name) { return world.FindObject(name, true); }
};

}  // namespace game::test
