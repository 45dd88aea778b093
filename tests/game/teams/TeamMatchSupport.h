/*
 * Drives a whole team match from a test. Constructing TeamMatch builds the game world from a seed.
 * Open then writes the mode, map and line-up into GameConfiguration's static values and loads the
 * gameplay scene, Step advances the match in fixed frames, and C() hands out the running
 * controller. Open has to come after construction, because building the world clears those static
 * values.
 */
#pragma once
#include <string>

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameContent.h"
#include "game/mission/GamePlayController.h"
#include "game/teams/TeamLineUp.h"
#include "tests/support/GameWorld.h"

namespace game::test {

inline constexpr int kTdmMode = 2;
inline constexpr int kTeamsUpMode = 5;

// A team match on the real gameplay scene and content, headless, on an
// in-memory store: the teams lined up as the menu would.
struct TeamMatch {
    // Declared before the game, so it exists while the world is built and until the world is gone.
    rv::LogCapture log;
    rv::test::GameWorld game;
    const GameContent& content = game.content;
    rv::World* world = &game.world;

    explicit TeamMatch(uint64_t seed) : game({.seed = static_cast<uint32_t>(seed), .frameSeconds = 0.02f}) {}

    void Open(int modeIndex, int map = 0) {
        using GC = GameConfiguration;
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
        // The line-up is given the world's seeded generator, so its draws follow from the seed.
        LineUp line = MakeLineUp(modeIndex == kTdmMode, content.teams, sources, world->GetRandom());
        GC::teamAData = line.teamA;
        GC::teamBData = line.teamB;
        world->LoadSceneNow("Gameplay" + std::to_string(map));
    }
    void Step(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 1 second gives 50.5, so 50
        // frames.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world->Frame(0.02f);
    }
    GamePlayController& C() const { return *GamePlayController::Instance(); }
};

}  // namespace game::test
