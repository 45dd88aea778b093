/*
 * Checks AudioSource against NullAudioBackend, which keeps a list of play requests instead of
 * making sound. A source sends its requests to the backend of its own world, and the tests read
 * them back through History() and CountPlays(). The fixture's world has a listener, whose enabled
 * state decides whether a play counts as heard.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/World.h"
#include "tests/support/HeadlessWorld.h"

namespace rv {
namespace {

struct AudioTest : ::testing::Test, test::HeadlessWorld {
    // This member is set up before the constructor body runs, so the backend is in the world by
    // the time the listener is added.
    NullAudioBackend& backend = world.AddSubsystem(std::make_unique<NullAudioBackend>(&world));
    AudioTest() : HeadlessWorld({.seed = 1, .scene = nullptr}) {
        world.CreateObject("camera").Add<AudioListener>();
    }
};

TEST_F(AudioTest, TheNullBackendRecordsWhichClipPlayedOnWhichSource) {
    auto& source = world.CreateObject("controller").Add<AudioSource>();
    source.clip = "sfx_Coins";
    source.Play();
    source.PlayLayered("sfx_Pickup");
    ASSERT_EQ(backend.History().size(), 2u);
    EXPECT_EQ(backend.History()[0].request.sourceName, "controller");
    EXPECT_EQ(backend.CountPlays("sfx_Coins", true), 1);
    EXPECT_TRUE(backend.History()[1].request.oneShot);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ADisabledListenerSilencesEverything) {
    auto* listener = world.FindComponent<AudioListener>();
    listener->SetEnabled(false);
    auto& source = world.CreateObject("s").Add<AudioSource>();
    source.clip = "music";
    source.Play();
    EXPECT_EQ(backend.CountPlays("music"), 1);
    // The play is still recorded, as the line above shows; passing true leaves out plays made
    // while the listener was disabled.
    EXPECT_EQ(backend.CountPlays("music", true), 0);
}

TEST_F(AudioTest, ASourceWithoutABackendOrClipIsSilentAndSafe) {
    // This world has no audio backend, so Play has nowhere to send its request.
    World bare(1);
    auto& source = bare.CreateObject("s").Add<AudioSource>();
    source.clip = "sfx_NotOnAnyDevice";
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // This source does have a backend but its clip was never set, so the empty history shows that
    // Play sent nothing.
    auto& empty = world.CreateObject("e").Add<AudioSource>();
    empty.Play();
    EXPECT_TRUE(backend.History().empty());
}

}  // namespace
}  // namespace rv
