// Menu, reward and feedback sounds: short, bright and soft-edged, so they sit
// on top of the music without stabbing.
#include <cmath>

#include "engine/audio/StockSoundKit.h"
#include "engine/audio/StockSounds.h"

namespace rv::stock {

using namespace synth;

namespace {

// A bell-like note: a few partials, each dying faster than the one below.
void AddBell(Buffer& into, float at, float frequency, float decay, float gain, Wave wave = Wave::Sine) {
    // Each partial needs its own oscillator, as they advance at different rates.
    Oscillator fundamental(wave), second(Wave::Sine), third(Wave::Sine);
    OnePole soften(5200.0f);
    const size_t start = SamplesFor(at);
    for (size_t i = 0; start + i < into.size(); ++i) {
        const float t = TimeOf(i);
        // The note is dropped after 1.3 times its decay; a decay of 0.16 gives 0.208 s. The
        // buffer's end may cut it sooner.
        if (t > decay * 1.3f) break;
        const float attack = Ramp(t, 0.0f, 0.003f, 0.0f, 1.0f);
        float v = fundamental.Next(frequency) * Decay(t, decay);
        v += second.Next(frequency * 2.0f) * Decay(t, decay * 0.5f) * 0.35f;
        // Slightly off the true third harmonic, so this partial drifts against the others and
        // gives a shimmer. At 1000 Hz it sounds at 3010 Hz instead of 3000.
        v += third.Next(frequency * 3.01f) * Decay(t, decay * 0.3f) * 0.15f;
        into[start + i] += soften.Process(v) * attack * gain;
    }
}

}  // namespace

// Layers a falling sine, which carries the pitch, with a burst of high-passed noise that dies much
// sooner and only sharpens the start.
Buffer ButtonClick(float seconds) {
    Buffer out = Silence(seconds);
    Oscillator body(Wave::Sine);
    Noise noise(11);
    Biquad tick(Biquad::Kind::HighPass, 3000.0f, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float f = Glide(t, 0.0f, 0.025f, 2300.0f, 1250.0f);
        out[i] = body.Next(f) * Decay(t, 0.04f) * Ramp(t, 0.0f, 0.0015f, 0.0f, 1.0f) * 0.7f +
                 tick.Process(noise.White()) * Decay(t, 0.005f) * 0.5f;
    }
    FadeOut(out, 0.01f);
    // Levelling comes after the fade, so the peak is measured on the samples as they will be
    // heard.
    Normalize(out, 0.55f);
    return out;
}

Buffer Popup(float seconds) {
    Buffer out = Silence(seconds);
    // Two rising notes (a fifth apart) with a little upward bend into each.
    const float notes[2][2] = {{0.0f, MidiToHz(79)}, {0.085f, MidiToHz(86)}};
    // Each note gets fresh oscillators and runs to the end of the buffer, so from 0.085 s on the
    // second sounds over the tail of the first.
    for (const auto& [at, hz] : notes) {
        Oscillator tri(Wave::Triangle), sine(Wave::Sine);
        const size_t start = SamplesFor(at);
        for (size_t i = 0; start + i < out.size(); ++i) {
            const float t = TimeOf(i);
            // The pitch starts 12% low and closes in on hz as the decay dies away: the first note
            // climbs from about 690 Hz to 784 Hz.
            const float f = hz * (1.0f - 0.12f * Decay(t, 0.04f));
            const float env = Ramp(t, 0.0f, 0.006f, 0.0f, 1.0f) * Decay(t, 0.2f);
            out[start + i] += (tri.Next(f) * 0.5f + sine.Next(f) * 0.5f) * env;
        }
    }
    FadeOut(out, 0.03f);
    Normalize(out, 0.5f);
    return out;
}

Buffer PanelSlide(float seconds) {
    Buffer out = Silence(seconds);
    // The whoosh spans the whole clip, so both its loudest point and its highest band fall in the
    // middle, at 0.2 s of a 0.4 s clip.
    AddWhoosh(out, 0.0f, seconds, 450.0f, 2600.0f, 1200.0f, 1.0f, 23);
    FadeOut(out, 0.02f);
    Normalize(out, 0.4f);
    return out;
}

Buffer Coins(float seconds) {
    Buffer out = Silence(seconds);
    // The classic two-step coin: a short B, then a ringing E above it, and a
    // second, quieter coin landing just after for a handful-of-gold feel.
    Buffer square = Silence(seconds);
    // One oscillator plays both steps, so the wave carries on through the change of pitch at 0.07
    // s instead of restarting.
    Oscillator sq(Wave::Square);
    OnePole soften(4500.0f);
    for (size_t i = 0; i < square.size(); ++i) {
        const float t = TimeOf(i);
        const float f = t < 0.07f ? MidiToHz(83) : MidiToHz(88);
        // Subtracting 0.07 starts the decay at the second step, where it takes over from the held
        // level of 1 without a jump.
        const float env = t < 0.07f ? 1.0f : Decay(t - 0.07f, 0.38f);
        square[i] = soften.Process(sq.Next(f)) * env * Ramp(t, 0.0f, 0.002f, 0.0f, 1.0f) * 0.35f;
    }
    Mix(out, square, 0);
    // This bell lands with the second step, an octave above its E (100 against 88). The next one,
    // at 0.16 s, is the second coin.
    AddBell(out, 0.07f, MidiToHz(100), 0.3f, 0.18f);
    AddBell(out, 0.16f, MidiToHz(95), 0.25f, 0.15f);
    FadeOut(out, 0.04f);
    Normalize(out, 0.6f);
    return out;
}

// The notes start 0.055 s apart and ring into one another. The last starts at 0.165 s and lasts
// 0.208 s, so it ends at 0.373 s, just inside a 0.38 s clip.
Buffer Pickup(float seconds) {
    Buffer out = Silence(seconds);
    const float arpeggio[] = {72, 76, 79, 84};  // C major, up an octave
    for (int k = 0; k < 4; ++k)
        AddBell(out, 0.055f * static_cast<float>(k), MidiToHz(arpeggio[k]), 0.16f, 0.6f, Wave::Triangle);
    FadeOut(out, 0.04f);
    Normalize(out, 0.55f);
    return out;
}

Buffer BoostUp1(float seconds) {
    Buffer out = Silence(seconds);
    Oscillator saw(Wave::Saw), sparkle(Wave::Sine), tremolo(Wave::Sine);
    Biquad filter(Biquad::Kind::LowPass, 400.0f, 2.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        // Progress through the clip from 0 to 1, so the sweeps stretch with its length. At 0.8 s
        // the pitch arrives at 0.68 s and the filter at 0.72 s.
        const float u = t / seconds;
        const float f = Glide(u, 0.0f, 0.85f, 200.0f, 880.0f);
        if (i % 8 == 0) filter.Set(Glide(u, 0.0f, 0.9f, 350.0f, 6000.0f), 3.0f);
        const float env = Adsr(t, 0.04f, 0.1f, 0.85f, seconds * 0.25f, seconds * 0.72f);
        // Swings the level between 0.6 and 1.0 nine times a second, without turning the sign over.
        const float wobble = 0.8f + 0.2f * tremolo.Next(9.0f);
        // The octave above is scaled by u, so it is absent at the start and grows as the sweep
        // climbs.
        out[i] = (filter.Process(saw.Next(f)) * 0.7f + sparkle.Next(f * 2.0f) * 0.25f * u) * env * wobble;
    }
    FadeOut(out, 0.03f);
    Normalize(out, 0.6f);
    return out;
}

Buffer BoostUp2(float seconds) {
    Buffer out = Silence(seconds);
    // A quick climbing arpeggio over two octaves, each step a soft square.
    const float steps[] = {60, 64, 67, 72, 76, 79, 84, 88};
    // The count here and the test for k == 7 below both rely on steps having eight entries.
    for (int k = 0; k < 8; ++k) {
        Oscillator sq(Wave::Square);
        sq.SetPulseWidth(0.3f);
        // The cutoff rises with the notes, from 3500 Hz to 6300 Hz on the last, so the climb also
        // gets brighter.
        OnePole soften(3500.0f + 400.0f * static_cast<float>(k));
        const size_t start = SamplesFor(0.06f * static_cast<float>(k));
        const float hz = MidiToHz(steps[k]);
        // The last note is left to ring. It starts at 0.42 s and could run for 0.585 s, so a 0.9 s
        // clip cuts it off and the closing fade shapes its end.
        const float decay = k == 7 ? 0.45f : 0.12f;
        for (size_t i = 0; start + i < out.size(); ++i) {
            const float t = TimeOf(i);
            if (t > decay * 1.3f) break;
            out[start + i] +=
                soften.Process(sq.Next(hz)) * Decay(t, decay) * Ramp(t, 0.0f, 0.003f, 0.0f, 1.0f) * 0.3f;
        }
    }
    // With hi and end equal, the band rises for the first 0.25 s and then stays at 4000 Hz.
    AddWhoosh(out, 0.0f, 0.5f, 300.0f, 4000.0f, 4000.0f, 0.25f, 31);
    FadeOut(out, 0.04f);
    Normalize(out, 0.6f);
    return out;
}

Buffer HitMarker(float seconds) {
    Buffer out = Silence(seconds);
    // The click is over after 0.018 s, leaving the 2600 Hz tone below to carry the rest.
    AddClick(out, 0.0f, 3800.0f, 0.012f, 0.8f, 41);
    Oscillator tone(Wave::Sine);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        out[i] += tone.Next(2600.0f) * Decay(t, 0.035f) * Ramp(t, 0.0f, 0.001f, 0.0f, 1.0f) * 0.4f;
    }
    FadeOut(out, 0.01f);
    Normalize(out, 0.5f);
    return out;
}

Buffer HeadShot(float seconds) {
    Buffer out = Silence(seconds);
    // A helmet ringing: inharmonic partials, as of struck metal, over the thud.
    const float base = 1250.0f;
    // These three tables are read with the same k. Higher partials are quieter and die sooner, so
    // the ring settles on the 1250 Hz base; the second partial is at 2900 Hz.
    const float ratios[] = {1.0f, 2.32f, 3.85f, 5.1f};
    const float decays[] = {0.5f, 0.35f, 0.2f, 0.12f};
    const float gains[] = {0.5f, 0.3f, 0.2f, 0.12f};
    for (int k = 0; k < 4; ++k) {
        Oscillator partial(Wave::Sine, 0.1f * static_cast<float>(k));
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = TimeOf(i);
            out[i] += partial.Next(base * ratios[k]) * Decay(t, decays[k]) *
                      Ramp(t, 0.0f, 0.001f, 0.0f, 1.0f) * gains[k];
        }
    }
    Noise noise(47);
    OnePole thud(1500.0f);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] += thud.Process(noise.White()) * Decay(TimeOf(i), 0.03f) * 1.4f;
    // Goes in before the fade and levelling, so ring, noise and thump share one peak and keep
    // their balance.
    AddThump(out, 0.0f, 130.0f, 55.0f, 0.09f, 0.7f);
    FadeOut(out, 0.05f);
    Normalize(out, 0.8f);
    return out;
}

}  // namespace rv::stock
