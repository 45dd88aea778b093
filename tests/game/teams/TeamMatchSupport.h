/*
 * Builds a headless world with the real content and scenes, lines up two teams and loads a
 * gameplay scene for tests to step through. The constructor prepares the world, Open chooses mode,
 * map and teams, and Step then advances the match. Open hands its choices to the scene through
 * GameConfiguration's static state, which outlives any one world, so the destructor clears the
 * carried values for the next test.
 */
#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/input/InputRig.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameContent.h"
#include "game/mission/GamePlayController.h"
#include "game/scenes/GameScenes.h"
#include "game/teams/TeamLineUp.h"

namespace game::test {

inline constexpr int kTdmMode = 2;
inline constexpr int kTeamsUpMode = 5;

// A team match on the real gameplay scene and content, headless, on an
// in-memory store: the teams lined up as the menu would.
struct TeamMatch {
    rv::MemoryPrefsStore store;
    // Refers to store, so it must stay declared after it and be destroyed before it.
    rv::ScopedPrefs current{store};
    rv::LogCapture log;
    GameContent content;
    std::unique_ptr<rv::World> world;

    explicit TeamMatch(uint64_t seed) {
        const char* env = std::getenv("RAVELIN_CONTENT_DIR");
        std::string error;
        // RAVELIN_CONTENT_DIR takes precedence over the source tree. A failed load ends the whole
        // test process.
        if (!LoadGameContent(env ? env : RAVELIN_SOURCE_DIR "/content", content, error)) std::abort();
        world = std::make_unique<rv::World>(seed);
        world->AddSubsystem(std::make_unique<rv::InputRig>());
        world->AddSubsystem(std::make_unique<rv::NullAudioBackend>(world.get()));
        world->AddSubsystem(std::make_unique<rv::UISystem>(*world));
        world->AddSubsystem(std::make_unique<rv::LaunchSettings>());
        RegisterGameScenes(*world, content);
    }
    ~TeamMatch() {
        // Reset by hand so that the world is gone before the carried values are cleared.
        world.reset();
        GameConfiguration::ClearCarriedValues();
    }

    void Open(int modeIndex, int map = 0) {
        using GC = GameConfiguration;
        // Comes before the settings are written, so this scene load can't overwrite them.
        world->LoadSceneNow(*world->SceneNameAt(0));
        GC::SetintegerGameValue(GC::gameModeKey, modeIndex);
        GC::SetintegerGameValue(GC::gameSelectedEnvironment, map);
        GC::isTDM = modeIndex == kTdmMode;
        GC::gameWeapons = content.weapons;
        LineUpSources sources;
        sources.playerName = "Tester";
        sources.playerFlag = "spr_Flag_Test";
        sources.playerAvatar = "spr_Avatar_00";
        sources.flags = {"spr_Flag_A", "spr_Flag_B"};
        sources.avatars = {"spr_Avatar_01", "spr_Avatar_02"};
        LineUp line = MakeLineUp(modeIndex == kTdmMode, content.teams, sources, world->GetRandom());
        GC::teamAData = line.teamA;
        GC::teamBData = line.teamB;
        world->LoadSceneNow("Gameplay" + std::to_string(map));
    }
    void Step(float seconds) {
        // The 0.5 rounds to the nearest whole frame: 1 second gives 50 frames even if the division
        // lands just below 50.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world->Frame(0.02f);
    }
    // Dereferences the instance unchecked, so a gameplay scene must be open.
    GamePlayController& C() const { return *GamePlayController::Instance(); }
};

}  // namespace game::test
