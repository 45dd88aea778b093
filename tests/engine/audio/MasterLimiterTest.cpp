/*
 * Tests the limiter that works in place on the final 16-bit stereo mix. It raises the mix by a
 * fixed factor and turns its own gain down when the result would pass the ceiling, then lets the
 * gain recover. The tests feed it sines of known level and compare peaks and gain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/MasterLimiter.h"

namespace rv {
namespace {

// Stereo frames of a sine at `level` of full scale (saturating like a mixer).
std::vector<int16_t> Sine(float level, size_t frames) {
    std::vector<int16_t> out(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        // Clamping comes before scaling, so even level 4 stays within the 16-bit range and just
        // gets flat tops.
        const float v = std::clamp(level * std::sin(static_cast<float>(f) * 0.05f), -1.0f, 1.0f) * 32767.0f;
        out[2 * f] = out[2 * f + 1] = static_cast<int16_t>(std::lround(v));
    }
    return out;
}

// Widening to int first lets -32768 become 32768, which 16 bits cannot hold.
int Peak(const std::vector<int16_t>& samples, size_t from = 0) {
    int peak = 0;
    for (size_t i = from; i < samples.size(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

TEST(MasterLimiter, NothingLeavesAtFullScaleHoweverLoudTheMix) {
    const MasterLimiter::Settings settings;
    for (float level : {0.6f, 1.0f, 4.0f}) {  // 4: a mix that already saturated
        MasterLimiter limiter(settings, 44100);
        std::vector<int16_t> mix = Sine(level, 44100);
        // Process takes frames, not samples, hence the division by two channels.
        limiter.Process(mix.data(), mix.size() / 2, 2);
        EXPECT_LE(Peak(mix), static_cast<int>(settings.ceiling * 32767.0f) + 1) << level;
        EXPECT_LT(Peak(mix), 32767) << level;
    }
}

TEST(MasterLimiter, AQuietMixGetsItsHeadroomBackUntouched) {
    MasterLimiter limiter;
    std::vector<int16_t> mix = Sine(0.2f, 4410);
    const int before = Peak(mix);
    limiter.Process(mix.data(), mix.size() / 2, 2);
    // 0.2 * 1.6 = 0.32 of full scale needs no limiting, so a peak of about 6553 becomes about
    // 10485 and the gain stays 1.
    EXPECT_NEAR(Peak(mix), before * 1.6f, 2.0f);
    EXPECT_FLOAT_EQ(limiter.Gain(), 1.0f);
}

TEST(MasterLimiter, TheGainComesBackAfterABurst) {
    MasterLimiter limiter;
    std::vector<int16_t> burst = Sine(1.0f, 2205);
    limiter.Process(burst.data(), burst.size() / 2, 2);
    // Full scale times 1.6 is far over the ceiling, so the gain has to drop. The same limiter then
    // gets the quiet part, because the gain carries over between calls.
    EXPECT_LT(limiter.Gain(), 0.7f);
    std::vector<int16_t> quiet = Sine(0.1f, 44100);  // a second after the burst
    limiter.Process(quiet.data(), quiet.size() / 2, 2);
    EXPECT_GT(limiter.Gain(), 0.99f);
}

}  // namespace
}  // namespace rv
