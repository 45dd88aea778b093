/*
 * Runs SdlMixerBackend on a real SDL mixer whose output goes nowhere, and checks voices, volume,
 * position, pausing and clip preparation. Most tests call the backend directly with a PlayRequest
 * and read the result from Voices(), where a source is known by its id. The last test hands the
 * backend to a World, so that AudioSource and AudioListener drive it instead. Time passes as on a
 * real device, so clip lengths matter: some tests wait for a sound to end or rely on it still
 * playing.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/StockSounds.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"

namespace rv {
namespace {

// SDL's "dummy" audio driver: a real mixer that plays into nothing, in real time.
std::unique_ptr<SdlMixerBackend> OpenDummyDevice(std::string* why) {
    // Override priority wins even over a driver named in the environment, so no real sound device
    // is opened. The hint has to be set before Open, since SDL reads it when audio starts.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return SdlMixerBackend::Open(why);
}

AudioClip Tone(std::string name, float seconds) {
    AudioClip clip{std::move(name), 44100, 1, {}};
    // At 44100 samples a second, 0.05 s gives 2205 samples and 20 s gives 882000.
    clip.samples.resize(static_cast<size_t>(seconds * 44100.0f));
    for (size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.06f);
    return clip;
}

// The lengths matter: "short" can end while a test waits, "long" outlasts the tests that need a
// voice to stay, and "music" at 2 s still falls within the 5 s limit used in the preparation test.
ClipRegistry TestClips() {
    ClipRegistry clips;
    clips.Add(Tone("short", 0.05f));
    clips.Add(Tone("long", 20.0f));
    clips.Add(Tone("music", 2.0f));
    return clips;
}

struct Mixer : ::testing::Test {
    std::unique_ptr<SdlMixerBackend> backend;
    void SetUp() override {
        std::string why;
        backend = OpenDummyDevice(&why);
        // Skipping in SetUp also skips the test body, so no test goes on with a null backend.
        if (!backend) GTEST_SKIP() << "SDL's dummy audio driver is not available: " << why;
        backend->SetClips(TestClips());
        backend->ListenerEnabled(true);
    }
    PlayRequest Request(uint64_t source, std::string clip, bool oneShot = false) const {
        return {.sourceId = source, .sourceName = "test", .clip = std::move(clip), .oneShot = oneShot};
    }
    // Returns copies, so a test calls this again after each change instead of keeping an earlier
    // result.
    std::vector<SdlMixerBackend::VoiceState> VoicesOf(uint64_t source) const {
        std::vector<SdlMixerBackend::VoiceState> out;
        for (const auto& v : backend->Voices())
            if (v.sourceId == source) out.push_back(v);
        return out;
    }
};

TEST_F(Mixer, ASourcePlaysOneClipAtATimeWithOneShotsLayeredOverIt) {
    backend->Play(Request(1, "long"));
    // A second ordinary play on the same source replaces the first, so one voice remains and it is
    // "music".
    backend->Play(Request(1, "music"));
    ASSERT_EQ(VoicesOf(1).size(), 1u);
    EXPECT_EQ(VoicesOf(1)[0].clip, "music");
    backend->Play(Request(1, "long", true));
    EXPECT_EQ(VoicesOf(1).size(), 2u);
    EXPECT_TRUE(backend->IsPlaying(1));
    backend->Stop(1);
    // Stop ends the source's own clip but not its one-shots, and IsPlaying looks at the own clip
    // only. That is why it is false here while one voice is still left.
    EXPECT_FALSE(backend->IsPlaying(1));
    ASSERT_EQ(VoicesOf(1).size(), 1u);
    EXPECT_TRUE(VoicesOf(1)[0].oneShot);
    EXPECT_FLOAT_EQ(backend->ClipLength("music"), 2.0f);
    EXPECT_FLOAT_EQ(backend->ClipLength("nothing"), 0.0f);
}

TEST_F(Mixer, AClipEndsByItselfWhileALoopKeepsGoing) {
    backend->Play(Request(2, "short"));
    PlayRequest loop = Request(3, "short");
    loop.loop = true;
    backend->Play(loop);
    EXPECT_TRUE(backend->IsPlaying(2));
    // The clip lasts 50 ms, but the loop asks again every 10 ms for up to 3 s. A slow machine gets
    // time to finish, and a voice that never ends fails the test instead of hanging it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (backend->IsPlaying(2) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(backend->IsPlaying(2));
    // Source 3 plays the same clip and started at about the same time, so only its loop flag keeps
    // it going.
    EXPECT_TRUE(backend->IsPlaying(3));
}

TEST_F(Mixer, ADisabledListenerSilencesEveryVoiceUntilEnabledAgain) {
    backend->Play(Request(1, "long"));
    backend->Play(Request(2, "long", true));
    backend->SetVolume(1, 0.5f);
    backend->ListenerEnabled(false);
    for (const auto& v : backend->Voices()) EXPECT_EQ(v.gain, 0.0f) << v.channel;
    EXPECT_TRUE(backend->IsPlaying(1));  // silent, not stopped
    backend->ListenerEnabled(true);
    // The volume set before the silence is still in force, and it belongs to source 1 alone:
    // source 2 comes back at full gain.
    EXPECT_FLOAT_EQ(VoicesOf(1)[0].gain, 0.5f);
    EXPECT_FLOAT_EQ(VoicesOf(2)[0].gain, 1.0f);
}

TEST_F(Mixer, AwayEveryChannelHoldsAndComesBackWhereItStopped) {
    World world;
    backend->Play(Request(1, "short"));
    backend->ApplicationPaused(world, true);
    backend->Play(Request(2, "short"));  // started while away: held with the rest
    // With -1, Mix_Paused returns how many channels are paused, so 2 covers both the voice started
    // before the pause and the one started during it.
    EXPECT_EQ(Mix_Paused(-1), 2);
    // Far longer than the clip: a held voice does not end.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(backend->IsPlaying(1));
    EXPECT_TRUE(backend->IsPlaying(2));
    backend->ApplicationPaused(world, false);
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(Mixer, PositionedVoicesFadeWithDistanceAndPanToTheirSide) {
    // The listener sits at the origin with its right side along positive x, so a positive x pans
    // to the right.
    backend->SetListenerPose({0, 0, 0}, {1, 0, 0});
    struct Case {
        glm::vec3 at;
        float blend;
        float gain, pan;
    };
    // Gain is minDistance over distance, at most 1, and 0 beyond maxDistance: 5 units away gives
    // 1/5 = 0.2, half a unit stays at 1, and 100 is past 50. The blend mixes that with a plain
    // centred sound: at 0.5, the gain is halfway between 1 and 0.2, which is 0.6, and a pan of 1
    // becomes 0.5.
    const Case cases[] = {
        {{5, 0, 0}, 1.0f, 0.2f, 1.0f},   {{0, 0, -0.5f}, 1.0f, 1.0f, 0.0f}, {{-2, 0, 0}, 1.0f, 0.5f, -1.0f},
        {{100, 0, 0}, 1.0f, 0.0f, 1.0f}, {{100, 0, 0}, 0.0f, 1.0f, 0.0f},   {{5, 0, 0}, 0.5f, 0.6f, 0.5f},
    };
    // The id is raised before each use, so the first case is source 11, the one moved further
    // down. Separate ids keep the cases from replacing one another.
    uint64_t source = 10;
    for (const Case& c : cases) {
        PlayRequest r = Request(++source, "long");
        r.spatialMix = c.blend;
        r.position = c.at;
        r.minDistance = 1.0f;
        r.maxDistance = 50.0f;
        backend->Play(r);
        ASSERT_EQ(VoicesOf(source).size(), 1u);
        EXPECT_NEAR(VoicesOf(source)[0].gain, c.gain, 1e-3f)
            << c.at.x << "," << c.at.z << " blend " << c.blend;
        EXPECT_NEAR(VoicesOf(source)[0].pan, c.pan, 1e-3f) << c.at.x << "," << c.at.z << " blend " << c.blend;
    }
    // A source that moves is heard from its new place after the next frame.
    World world(1);
    backend->MoveSource(11, {-5, 0, 0});
    backend->Render(world);
    EXPECT_NEAR(VoicesOf(11)[0].pan, -1.0f, 1e-3f);
}

TEST_F(Mixer, WhenEveryChannelIsBusyTheOldestOneShotMakesWay) {
    PlayRequest music = Request(1, "music");
    music.loop = true;
    backend->Play(music);
    // Music and 48 one-shots ask for 32 channels, so 17 one-shots have to go, beginning with
    // source 2. The looping music is older than all of them but is not a one-shot, so it stays.
    for (uint64_t s = 2; s < 50; ++s) backend->Play(Request(s, "long", true));
    EXPECT_TRUE(backend->IsPlaying(1));
    EXPECT_EQ(backend->Voices().size(), 32u);
    EXPECT_EQ(VoicesOf(49).size(), 1u);
    EXPECT_TRUE(VoicesOf(2).empty());
}

TEST_F(Mixer, PitchedVoicesPlayAResampledCopyAndOddPitchesAreTamed) {
    // One source is used throughout, so each pitch replaces the voice before it. Zero, negative,
    // huge and not-a-number values must still give a playing voice.
    for (float pitch : {2.0f, 0.5f, 1.004f, 0.0f, -3.0f, 1e9f, std::nanf("")}) {
        PlayRequest r = Request(7, "long");
        r.pitch = pitch;
        backend->Play(r);
        EXPECT_TRUE(backend->IsPlaying(7)) << pitch;
    }
    // The length reported is that of the clip itself; the resampled copies do not change it.
    EXPECT_FLOAT_EQ(backend->ClipLength("long"), 20.0f);
}

// A loading screen, or else the frames, make the short clips one at a time;
// the long ones (music) wait for their scene, and a clip already played is
// not made again.
TEST_F(Mixer, ShortClipsAreMadeReadyOneAtATimeAheadOfTheirFirstPlay) {
    ClipRegistry clips = TestClips();
    clips.PromiseStockSounds(StockClipCache());
    int shortStock = 0;
    // Each comparison adds 0 or 1, so this counts the stock sounds of at most 5 s, the same limit
    // the backend applies.
    for (const StockSound& sound : StockSounds()) shortStock += sound.seconds <= 5.0f;
    backend->SetClips(std::move(clips));
    backend->Play(Request(1, "short", true));
    // The cap of 1000 in the loop below ends the test with a failure if preparing never reports
    // that it is done.
    int prepared = 0;
    while (backend->PrepareNextClip() && prepared < 1000) ++prepared;
    EXPECT_EQ(prepared, shortStock + 1);  // "music", not "long" nor the "short" played
    EXPECT_FALSE(backend->PrepareNextClip());
    backend->Play(Request(2, std::string(clips::HitMarker)));
    EXPECT_TRUE(backend->IsPlaying(2));

    // A new set of clips starts over: what was made ready for the old one no longer counts.
    backend->SetClips(TestClips());
    EXPECT_TRUE(backend->PrepareNextClip());

    // Frames alone make them ready too, for a run that shows no loading screen.
    backend->SetClips(TestClips());
    World world(1);
    // Two clips of this set are short enough to prepare, so ten frames at one clip each are more
    // than sufficient.
    for (int i = 0; i < 10; ++i) backend->Render(world);
    EXPECT_FALSE(backend->PrepareNextClip());
}

TEST_F(Mixer, AnUnknownClipIsReportedOnceAndPlaysNothing) {
    LogCapture log;
    backend->Play(Request(1, "sfx_Missing"));
    backend->Play(Request(1, "sfx_Missing"));
    // Two plays give a single line, and it names the file that would supply the sound.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("assets/sounds/sfx_Missing.wav"));
    EXPECT_FALSE(backend->IsPlaying(1));
}

TEST_F(Mixer, SourcesAndTheListenerOfAWorldDriveTheDevice) {
    World world(1);
    backend->ListenerEnabled(false);  // the world's own listener is the ear here
    // Moving the backend leaves the fixture's pointer null, so from here on the test goes through
    // device and must not call VoicesOf.
    SdlMixerBackend& device = world.AddSubsystem(std::move(backend));
    auto& camera = world.CreateObject("camera");
    auto& ear = camera.Add<AudioListener>();
    auto& speaker = world.CreateObject("speaker");
    speaker.SetPosition({3, 0, 0});
    auto& music = speaker.Add<AudioSource>();
    music.clip = "music";
    music.loop = true;
    music.spatialMix = 1.0f;
    music.Play();
    // The frame carries the positions of speaker and listener to the device; without it the pan
    // would not follow the move.
    world.Frame(0.02f);
    EXPECT_TRUE(music.IsPlaying());
    ASSERT_EQ(device.Voices().size(), 1u);
    EXPECT_GT(device.Voices()[0].pan, 0.9f);

    speaker.SetPosition({-3, 0, 0});
    world.Frame(0.02f);
    EXPECT_LT(device.Voices()[0].pan, -0.9f);

    ear.SetEnabled(false);
    // No frame runs in between, so disabling the listener has to reach the device at once.
    EXPECT_EQ(device.Voices()[0].gain, 0.0f);
    speaker.SetOn(false);
    EXPECT_FALSE(music.IsPlaying());
}

}  // namespace
}  // namespace rv
