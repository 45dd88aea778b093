/*
 * Tests which audio backend is chosen: a headless run gets the silent one without a word in the
 * log, and a run that finds no sound device gets it with one message. Either way clip lengths stay
 * known, so code that waits for a sound keeps its timing.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/StockSounds.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"

namespace rv {
namespace {

TEST(CreateAudioBackend, HeadlessRunsUseTheNullBackendThatStillKnowsClipLengths) {
    World world(1);
    LogCapture log;
    auto backend = CreateAudioBackend(world, {.headless = true, .soundsFolder = {}, .cacheFolder = {}});
    ASSERT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    EXPECT_FLOAT_EQ(backend->ClipLength(std::string(clips::Coins)), FindStockSound(clips::Coins)->seconds);
    EXPECT_FALSE(log.Contains("sound device"));
}

TEST(CreateAudioBackend, WithoutASoundDeviceTheGamePlaysSilentlyAndSaysSoOnce) {
    // Override priority beats a driver named in the environment, so no real device can be opened
    // even on a machine that has one.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    World world(1);
    LogCapture log;
    auto backend = CreateAudioBackend(world, {});
    ASSERT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    EXPECT_EQ(log.Count("No sound device"), 1);
    EXPECT_TRUE(log.Contains("plays silently"));
    EXPECT_GT(backend->ClipLength(std::string(clips::MusicMenu)), 10.0f);
}

}  // namespace
}  // namespace rv
