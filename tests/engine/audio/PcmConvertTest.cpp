/*
 * Checks ConvertToPcm16, which turns a float clip into interleaved 16-bit samples at a device's
 * rate and channel count, shifted by pitch. Each test converts small clips built on the spot and
 * compares the length or the exact sample values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/PcmConvert.h"

namespace rv {
namespace {

// Samples are interleaved: channel 0 climbs from 0 towards 1 without reaching it, later channels
// hold the negated value.
AudioClip Ramp(int rate, int channels, size_t frames) {
    AudioClip clip{"ramp", rate, channels, {}};
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            clip.samples.push_back(static_cast<float>(f) / static_cast<float>(frames) * (c ? -1.0f : 1.0f));
    return clip;
}

TEST(ConvertToPcm16, LengthFollowsRateAndPitch) {
    struct Case {
        int clipRate;
        float pitch;
        int deviceRate, deviceChannels;
        size_t expectedFrames;
    };
    // The frame count is 1000 * deviceRate / (clipRate * pitch), rounded down: 48000 to 44100
    // gives 918.75, so 918.
    const Case cases[] = {
        {44100, 1.0f, 44100, 2, 1000}, {44100, 2.0f, 44100, 2, 500}, {44100, 0.5f, 44100, 1, 2000},
        {22050, 1.0f, 44100, 2, 2000}, {48000, 1.0f, 44100, 2, 918}, {44100, 100.0f, 44100, 2, 10},
    };
    for (const Case& c : cases) {
        const auto pcm =
            ConvertToPcm16(Ramp(c.clipRate, 1, 1000), c.pitch, c.deviceRate, c.deviceChannels, false);
        EXPECT_EQ(pcm.size(), c.expectedFrames * static_cast<size_t>(c.deviceChannels))
            << c.clipRate << " Hz at pitch " << c.pitch << " to " << c.deviceRate;
    }
}

TEST(ConvertToPcm16, MapsChannelsAndClampsWhatIsOutOfRange) {
    // Full scale is 32767 both ways: 0.5 gives 16383.5 and rounds to 16384, -3.0 stops at -32767,
    // and NaN becomes silence.
    AudioClip mono{"m", 44100, 1, {0.5f, 2.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}};
    EXPECT_EQ(ConvertToPcm16(mono, 1.0f, 44100, 2, false),
              (std::vector<int16_t>{16384, 16384, 32767, 32767, -32767, -32767, 0, 0}));
    AudioClip stereo{"s", 44100, 2, {0.5f, -0.5f, 1.0f, 0.0f}};
    EXPECT_EQ(ConvertToPcm16(stereo, 1.0f, 44100, 2, false), (std::vector<int16_t>{16384, -16384, 32767, 0}));
    // Folding to mono averages each pair: (0.5 - 0.5) / 2 is 0 and (1.0 + 0.0) / 2 is 0.5.
    EXPECT_EQ(ConvertToPcm16(stereo, 1.0f, 44100, 1, false), (std::vector<int16_t>{0, 16384}));
}

TEST(ConvertToPcm16, EmptyOrNonsenseInputGivesNothingOrAPlainCopy) {
    EXPECT_TRUE(ConvertToPcm16(AudioClip{"e", 44100, 1, {}}, 1.0f, 44100, 2, false).empty());
    EXPECT_TRUE(ConvertToPcm16(Ramp(0, 1, 10), 1.0f, 44100, 2, false).empty());
    // A NaN pitch acts as 1: ten frames in, ten out.
    const auto bad =
        ConvertToPcm16(Ramp(44100, 1, 10), std::numeric_limits<float>::quiet_NaN(), 44100, 1, false);
    EXPECT_EQ(bad.size(), 10u);
}

TEST(ConvertToPcm16, ALoopInterpolatesAcrossItsSeam) {
    // Half-speed playback lands between the last and the first sample at the end.
    AudioClip clip{"l", 44100, 1, {0.0f, 0.5f, 1.0f, 0.5f}};
    // Eight outputs step by half a sample, so the last sits at 3.5. Looped, it blends 0.5 and 0.0
    // into 0.25, and 0.25 * 32767 rounds to 8192.
    const auto looped = ConvertToPcm16(clip, 0.5f, 44100, 1, true);
    const auto once = ConvertToPcm16(clip, 0.5f, 44100, 1, false);
    ASSERT_EQ(looped.size(), 8u);
    EXPECT_EQ(looped.back(), 8192);  // halfway from 0.5 back to 0.0
    EXPECT_EQ(once.back(), 16384);   // held at the last sample
}

}  // namespace
}  // namespace rv
