/*
 * Measures what the synth's building blocks produce rather than comparing stored samples.
 * Oscillators are rendered to a buffer and judged by zero crossings, filters by the level a sine
 * keeps through them, and plucked strings by autocorrelation. Mix and Reverb get simple constant
 * input whose result can be worked out or bounded by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Synth.h"

namespace rv::synth {
namespace {

// Frequency from the spacing of upward zero crossings, which ignores harmonics.
float MeasuredFrequency(const Buffer& b, size_t skip = 0) {
    size_t first = 0, last = 0, count = 0;
    for (size_t i = skip + 1; i < b.size(); ++i)
        if (b[i - 1] < 0.0f && b[i] >= 0.0f) {
            if (count == 0) first = i;
            last = i;
            ++count;
        }
    // n crossings span n - 1 periods: crossings at 100, 200 and 300 are 2 periods in 200 samples.
    // Fewer than two give 0.
    return count > 1 ? static_cast<float>(count - 1) * kSampleRate / static_cast<float>(last - first) : 0.0f;
}

// Pitch of a tone rich in harmonics: the lag at which the signal best
// matches itself, refined between samples.
float PitchByAutocorrelation(const Buffer& b, size_t from, float expected) {
    // b must hold at least from + window + hi + 1 samples, because each one is multiplied by
    // another up to hi + 1 later.
    const size_t window = SamplesFor(0.1f);
    // The range runs from 2/3 to 3/2 of the expected period, which shuts out the matches at half
    // and double the period.
    const auto lo = static_cast<size_t>(kSampleRate / (expected * 1.5f));
    const auto hi = static_cast<size_t>(kSampleRate / (expected / 1.5f));
    std::vector<double> score(hi + 2, 0.0);
    for (size_t lag = lo - 1; lag <= hi + 1; ++lag)
        for (size_t i = from; i < from + window; ++i) score[lag] += static_cast<double>(b[i]) * b[i + lag];
    size_t best = lo;
    for (size_t lag = lo; lag <= hi; ++lag)
        if (score[lag] > score[best]) best = lag;
    const double a = score[best - 1], c = score[best], d = score[best + 1];
    // Vertex of the parabola through the three scores: 8, 10, 9 gives 0.5 * -1 / -3, about 0.17 of
    // a sample towards the higher neighbour. This is why one extra lag is scored at each end.
    const double shift = 0.5 * (a - d) / (a - 2 * c + d);
    return static_cast<float>(kSampleRate / (static_cast<double>(best) + shift));
}

// The level a steady sine keeps after the filter, past its settling time.
float GainAt(Biquad filter, float frequency) {
    Oscillator sine(Wave::Sine);
    Buffer out(SamplesFor(0.3f));
    for (float& s : out) s = filter.Process(sine.Next(frequency));
    Buffer settled(out.begin() + static_cast<long>(out.size() / 2), out.end());
    // A full-scale sine has an RMS of 0.7071, so a filter that changes nothing returns 1.
    return Rms(settled) / 0.70710678f;
}

TEST(Oscillator, EveryWaveSoundsAtItsFrequencyWithinFullScale) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
        Oscillator osc(wave);
        Buffer b(SamplesFor(1.0f));
        for (float& s : b) s = osc.Next(440.0f);
        EXPECT_NEAR(MeasuredFrequency(b), 440.0f, 1.0f) << static_cast<int>(wave);
        EXPECT_LE(Peak(b), 1.1f) << static_cast<int>(wave);
        // Triangle and saw have the lowest RMS of the four, about 0.577, so one bound of 0.5 suits
        // them all.
        EXPECT_GT(Rms(b), 0.5f) << static_cast<int>(wave);
    }
}

TEST(Biquad, PassesItsBandAndStopsTheRest) {
    struct Case {
        Biquad::Kind kind;
        float cutoff, probe;
        bool passes;
    };
    const Case cases[] = {
        {Biquad::Kind::LowPass, 500, 100, true},      {Biquad::Kind::LowPass, 500, 8000, false},
        {Biquad::Kind::HighPass, 2000, 100, false},   {Biquad::Kind::HighPass, 2000, 9000, true},
        {Biquad::Kind::BandPass, 1000, 1000, true},   {Biquad::Kind::BandPass, 1000, 60, false},
        {Biquad::Kind::BandPass, 1000, 12000, false},
    };
    for (const Case& c : cases) {
        // 0.7071 gives low and high pass no resonant peak; 4 makes the band pass narrow.
        const float q = c.kind == Biquad::Kind::BandPass ? 4.0f : 0.7071f;
        const float gain = GainAt(Biquad(c.kind, c.cutoff, q), c.probe);
        if (c.passes)
            EXPECT_GT(gain, 0.8f) << static_cast<int>(c.kind) << " at " << c.probe;
        else
            EXPECT_LT(gain, 0.1f) << static_cast<int>(c.kind) << " at " << c.probe;
    }
}

TEST(Pluck, RingsAtTheRequestedPitchAndDiesAway) {
    Noise noise(5);
    for (float hz : {110.0f, 440.0f, 1046.5f}) {
        const Buffer b = Pluck(hz, 1.0f, 0.3f, noise);
        // The 1% tolerance is well inside a semitone, which is about 6%.
        EXPECT_NEAR(PitchByAutocorrelation(b, SamplesFor(0.2f), hz), hz, hz * 0.01f) << hz;
        const Buffer start(b.begin(), b.begin() + static_cast<long>(SamplesFor(0.1f)));
        const Buffer end(b.end() - static_cast<long>(SamplesFor(0.1f)), b.end());
        EXPECT_LT(Rms(end), Rms(start) * 0.05f) << hz;
    }
}

TEST(Mix, WrapsWhatRunsPastTheEndToTheStart) {
    Buffer loop(10, 0.0f);
    // Two of the four samples fit at 8 and 9, the other two land on 0 and 1.
    Mix(loop, Buffer(4, 1.0f), 8, 0.5f, true);
    EXPECT_EQ(loop, (Buffer{0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0.5f, 0.5f}));
    Buffer cut(10, 0.0f);
    Mix(cut, Buffer(4, 1.0f), 8, 1.0f, false);
    EXPECT_EQ(cut, (Buffer{0, 0, 0, 0, 0, 0, 0, 0, 1, 1}));
}

TEST(Reverb, LeavesATailAfterTheDrySoundEnds) {
    Buffer dry = Silence(1.0f);
    // The input falls silent after 10 ms, so whatever sounds between 0.2 and 0.4 s was added by
    // the reverb.
    for (size_t i = 0; i < SamplesFor(0.01f); ++i) dry[i] = 0.8f;
    const Buffer wet = Reverb(dry, 0.8f, 0.4f, 0.4f);
    const Buffer tail(wet.begin() + static_cast<long>(SamplesFor(0.2f)),
                      wet.begin() + static_cast<long>(SamplesFor(0.4f)));
    EXPECT_GT(Rms(tail), 1e-3f);
    EXPECT_LE(Peak(wet), 1.0f);
}

}  // namespace
}  // namespace rv::synth
