#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/InputRig.h"
#include "engine/platform/EventPump.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"
#include "game/mission/GamePlayController.h"
#include "tests/support/GameWorld.h"

namespace game::test {

class CountingStore : public rv::MemoryPrefsStore {
  public:
    int commits = 0;
    bool Commit() override {
        ++commits;
        return true;
    }
};

// The game world with the platform's event pump in front and the rig behind
// it, as the executable builds them, with the store commit the executable
// hangs on the pump. Events go in through SDL's own queue.
struct PumpedMission : ::testing::Test {
    rv::LogCapture log;
    CountingStore store;
    rv::ScopedPrefs current{store};
    rv::test::GameWorld game;
    rv::World& world = game.world;
    rv::EventPump& pump = *world.GetSubsystem<rv::EventPump>();
    rv::InputRig& rig = *world.GetSubsystem<rv::InputRig>();

    explicit PumpedMission(rv::LaunchSettings::Pairs settings = {})
        : game({.seed = 11,
                .frameSeconds = 0.02f,
                .memoryStore = false,
                .settings = std::move(settings),
                .display = [](rv::PictureRegistry&) {
                    WorldDisplay d;
                    d.events = std::make_unique<rv::EventPump>();
                    return d;
                }}) {
        pump.OnGoingAway([] { rv::Prefs::Current().Commit(); });
        pump.Connect([this](const SDL_Event& e) { rig.HandleEvent(e); });
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // What --mission assault:1@0 stores, then a moment of play.
    void OpenMission() {
        using GC = GameConfiguration;
        EXPECT_TRUE(world.LoadSceneNow(*world.SceneNameAt(0)));
        GC::SetintegerGameValue(GC::gameModeKey, 1);
        GC::SetintegerGameValue(GC::gameSelectedLevelKey, 1);
        GC::SetintegerGameValue(GC::gameSelectedEnvironment, 0);
        GC::gameWeapons = game.content.weapons;
        EXPECT_TRUE(world.LoadSceneNow("Gameplay0"));
        game.StepFrames(30);
    }
    bool PauseShown() const {
        const GamePlayController* c = GamePlayController::Instance();
        return c && c->Wiring().scrnPaused && c->Wiring().scrnPaused->IsOn();
    }
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static void Push(uint32_t type, uint8_t windowEvent = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }
    // A finger at a fraction of the screen, top left at 0,0, as SDL gives it.
    static void Finger(uint32_t type, float x, float y, SDL_FingerID id = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
};

}  // namespace game::test
