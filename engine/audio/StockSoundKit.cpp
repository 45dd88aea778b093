/*
 * Mixes synthesised layers into a sound under construction, and sets a sound's final length. The
 * three Add functions sum onto the samples already in the caller's buffer, from a given second on,
 * and drop whatever would run past its end, so the buffer must have its length beforehand. Fit
 * supplies that length by resizing.
 */
#include "engine/audio/StockSoundKit.h"

#include <cmath>

namespace rv::stock {

using namespace synth;

Buffer Fit(Buffer buffer, float seconds) {
    const size_t n = SamplesFor(seconds);
    // Has to be worked out before the resize, after which both sizes are equal.
    const bool trimmed = buffer.size() > n;
    buffer.resize(n, 0.0f);
    if (trimmed) FadeOut(buffer, 0.01f);
    return buffer;
}

void AddClick(Buffer& into, float at, float frequency, float decay, float gain, uint32_t seed) {
    Noise noise(seed);
    Biquad resonance(Biquad::Kind::BandPass, frequency, 4.0f);
    Oscillator ring(Wave::Sine);
    const size_t start = SamplesFor(at);
    const size_t n = SamplesFor(decay * 1.5f);
    for (size_t i = 0; i < n && start + i < into.size(); ++i) {
        const float t = TimeOf(i);
        const float hit = resonance.Process(noise.White()) * Decay(t, decay * 0.5f) * 2.0f;
        const float tone = ring.Next(frequency * 1.13f) * Decay(t, decay) * 0.35f;
        into[start + i] += (hit + tone) * gain;
    }
}

void AddWhoosh(Buffer& into, float at, float length, float lo, float hi, float end, float gain,
               uint32_t seed) {
    Noise noise(seed);
    Biquad band(Biquad::Kind::BandPass, lo, 1.4f);
    const size_t start = SamplesFor(at);
    const size_t n = SamplesFor(length);
    for (size_t i = 0; i < n && start + i < into.size(); ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n);
        const float f = u < 0.5f ? Glide(u, 0.0f, 0.5f, lo, hi) : Glide(u, 0.5f, 1.0f, hi, end);
        // Retuning on every eighth sample spares most of the filter set-up; i = 0 is included, so
        // the first sample already has its band.
        if (i % 8 == 0) band.Set(f, 1.4f);
        const float swell = std::sin(kPi * u);
        into[start + i] += band.Process(noise.Pink()) * swell * swell * gain * 3.0f;
    }
}

void AddThump(Buffer& into, float at, float fromHz, float toHz, float decay, float gain) {
    Oscillator sine(Wave::Sine);
    const size_t start = SamplesFor(at);
    const size_t n = SamplesFor(decay * 1.2f);
    for (size_t i = 0; i < n && start + i < into.size(); ++i) {
        const float t = TimeOf(i);
        // The fall takes the first 60% of decay: 0.054 s when decay is 0.09.
        const float f = Glide(t, 0.0f, decay * 0.6f, fromHz, toHz);
        into[start + i] += sine.Next(f) * Decay(t, decay) * Ramp(t, 0.0f, 0.002f, 0.0f, 1.0f) * gain;
    }
}

}  // namespace rv::stock
