/*
 * Loads the initial scene into a test world and checks its place in the scene order, its
 * configuration object, the stored starting values and the button sound.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameConfiguration.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameWorld.h"

namespace game {
namespace {

TEST(InitialScene, OpensAtPositionZeroAndStartsANewPlayer) {
    rv::test::GameWorld game({.seed = 1});
    rv::World& world = game.world;
    rv::MemoryPrefsStore& store = game.store;
    rv::NullAudioBackend& audio = game.audio;

    ASSERT_EQ(world.SceneNameAt(0), std::optional<std::string>(kInitialSceneName));
    ASSERT_TRUE(world.LoadSceneNow(kInitialSceneName));
    rv::SceneObject* config = world.FindObject("GameConfiguration");
    ASSERT_NE(config, nullptr);
    ASSERT_NE(config->Get<GameConfiguration>(), nullptr);
    // Guards the Child(0) call on the next line.
    ASSERT_GT(config->ChildCount(), 0u);
    auto* click = config->Child(0)->Get<rv::AudioSource>();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->clip, "sfx_ButtonClick");
    // An exact count, so adding or dropping a value written at first start means updating it.
    EXPECT_EQ(store.Entries().size(), 17u);

    // A static call, made after loading because the scene supplies the configuration object and
    // its click source.
    GameConfiguration::PlayButtonSound();
    EXPECT_EQ(audio.CountPlays("sfx_ButtonClick"), 1);
}

}  // namespace
}  // namespace game
