/*
 * Puts the game on top of the headless base world. The carried values are cleared while the base's
 * argument is computed, Built then fills the world as the content member is initialised, and only
 * after that are the audio and settings references looked up. Destruction ends the world first and
 * clears the carried values last.
 */
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"
#include "game/world/GameWorldBuilder.h"

namespace rv::test {

namespace {

// The carried values are static: they are cleared before the world is built,
// so what a test before left behind never reaches its scenes.
HeadlessSetup ClearedStart(const GameSetup& setup) {
    game::GameConfiguration::ClearCarriedValues();
    return {.seed = setup.seed,
            .frameSeconds = setup.frameSeconds,
            .scene = nullptr,
            .memoryStore = setup.memoryStore};
}

const game::GameContent& Built(World& world, const GameSetup& setup) {
    const game::GameContent& content = setup.content ? *setup.content : GameWorld::ShippedContent();
    game::GameWorldBuilder::Build(
        world, content, {.settings = setup.settings, .display = setup.display, .botHands = setup.botHands});
    return content;
}

}  // namespace

// Members initialise in the order the header declares them, so content must stay ahead of audio
// and settings: their lookups dereference subsystems that Built adds. The cast to a reference
// throws if the audio backend is not the silent one.
GameWorld::GameWorld(const GameSetup& setup)
    : HeadlessWorld(ClearedStart(setup)),
      content(Built(world, setup)),
      audio(dynamic_cast<NullAudioBackend&>(*world.GetSubsystem<AudioBackend>())),
      settings(*world.GetSubsystem<LaunchSettings>()) {
    if (!setup.scene.empty()) {
        EXPECT_TRUE(world.LoadSceneNow(setup.scene)) << setup.scene;
    }
}

GameWorld::~GameWorld() {
    EndWorld();
    game::GameConfiguration::ClearCarriedValues();
}

const game::GameContent& GameWorld::ShippedContent() {
    // Loaded on the first call only. A failed load is reported in the test that made that call,
    // and later calls get the same object back without another report.
    static const game::GameContent content = [] {
        game::GameContent c;
        std::string error;
        EXPECT_TRUE(game::GameWorldBuilder::LoadContent(ContentDir(), c, error)) << error;
        return c;
    }();
    return content;
}

SceneObject* GameWorld::Find(const std::string& name) const {
    return world.FindObject(name, true);
}

bool GameWorld::Open(const std::string& scene) {
    return world.LoadSceneNow(scene);
}

}  // namespace rv::test
