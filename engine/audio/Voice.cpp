/*
 * Turns a list of phones into a voice, and a voice into a radio call. Speak sums a filtered saw
 * and noise into one source, sends it through three resonators side by side, and blends in a low
 * hum for nasals. Oscillators, filters and the last phone's targets live across the whole list, so
 * sounds run into each other. Radio works on a finished buffer. Both draw from the caller's noise
 * generator, so the order of calls affects the result.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace rv::synth {

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

Formants Lerp(const Formants& a, const Formants& b, float t) {
    return {Lerp(a.f1, b.f1, t), Lerp(a.f2, b.f2, t), Lerp(a.f3, b.f3, t)};
}

// Formant bandwidths grow with frequency; these Qs give roughly 80/100/140 Hz.
float QFor(float frequency, float bandwidth) {
    // A Q is centre over bandwidth: 730 Hz at 80 Hz gives about 9.1. The floor of 1 stops very low
    // formants from becoming shapeless.
    return std::max(frequency / bandwidth, 1.0f);
}

}  // namespace

Buffer Speak(const std::vector<Phone>& phones, const VoiceStyle& style, Noise& noise) {
    float total = 0.0f;
    for (const Phone& p : phones) total += p.seconds;
    Buffer out(SamplesFor(total), 0.0f);
    if (phones.empty() || out.empty()) return out;

    Oscillator buzz(Wave::Saw);
    OnePole tilt(900.0f);  // glottal pulses fall off steeply above the fundamental
    Biquad r1(Biquad::Kind::BandPass, 500, 6), r2(Biquad::Kind::BandPass, 1500, 12),
        r3(Biquad::Kind::BandPass, 2500, 16);
    OnePole nasalLowPass(450.0f);
    Oscillator vibrato(Wave::Sine), flutter(Wave::Sine, 0.3f);

    Formants previousFormants = phones.front().formants;
    // Loudness and hiss start from zero so that the voice fades in, while formants and nasality
    // start at the first phone's own values and have nothing to glide from.
    float previousLoud = 0.0f, previousHiss = 0.0f, previousNasal = phones.front().nasal;
    size_t at = 0;
    for (const Phone& p : phones) {
        const size_t n = SamplesFor(p.seconds);
        // The first part of every phone is the glide from the one before.
        const float glide = std::min(0.045f, p.seconds * 0.5f);
        // Each phone is rounded to samples by itself, so the counts may add up to more than the
        // rounded total; the second test stops at the end of the buffer.
        for (size_t i = 0; i < n && at < out.size(); ++i, ++at) {
            const float t = TimeOf(i);
            const float g = glide > 0.0f ? std::min(t / glide, 1.0f) : 1.0f;
            const float smooth = g * g * (3.0f - 2.0f * g);
            // Every 16 samples is often enough for moving formants and saves most of the
            // coefficient work. The count restarts with each phone, so its first sample always
            // sets the filters.
            if (i % 16 == 0) {
                const Formants f = Lerp(previousFormants, p.formants, smooth);
                r1.Set(f.f1 * style.tract, QFor(f.f1, 80));
                r2.Set(f.f2 * style.tract, QFor(f.f2, 100));
                r3.Set(f.f3 * style.tract, QFor(f.f3, 140));
            }
            const float u = p.seconds > 0.0f ? t / p.seconds : 1.0f;
            // Pitch runs over the whole phone between its own two values, not just over the
            // opening glide. The floor of 40 Hz keeps the ratio in Glide defined.
            float pitch = Glide(u, 0.0f, 1.0f, std::max(p.pitchStart, 40.0f), std::max(p.pitchEnd, 40.0f));
            // Semitones become a ratio: a vibrato of 0.5 swings the pitch by about 3% each way.
            pitch *= std::exp2(style.vibrato / 12.0f * vibrato.Next(5.5f));
            const float loud = Lerp(previousLoud, p.loudness, smooth);
            const float hiss = Lerp(previousHiss, p.hiss, smooth);
            const float nasal = Lerp(previousNasal, p.nasal, smooth);

            float source = tilt.Process(buzz.Next(pitch)) * 2.2f;
            source += noise.White() * style.breathiness;
            if (style.roughness > 0.0f)
                source *= 1.0f - style.roughness * (0.5f + 0.5f * flutter.Next(pitch * 0.23f));
            // Breath is mixed in before this and falls with the voice; hiss is added after it, so
            // a phone of loudness 0 can still hiss.
            source *= loud;
            source += noise.White() * hiss * 0.6f;

            float voiced = r1.Process(source) + 0.55f * r2.Process(source) + 0.28f * r3.Process(source);
            voiced = Lerp(voiced, nasalLowPass.Process(source) * 0.9f, nasal);
            out[at] = voiced;
        }
        previousFormants = p.formants;
        previousLoud = p.loudness;
        previousHiss = p.hiss;
        previousNasal = p.nasal;
    }
    FadeOut(out, 0.02f);
    Normalize(out, 0.9f);
    return out;
}

Buffer Radio(const Buffer& voice, Noise& noise) {
    const float squelch = 0.07f;
    // Room for one squelch on each side: 3087 samples before the voice and 3087 after. An empty
    // voice still gives the two bursts.
    Buffer out(voice.size() + SamplesFor(squelch * 2.0f), 0.0f);
    const size_t lead = SamplesFor(squelch);
    Biquad low(Biquad::Kind::HighPass, 380.0f, 0.8f), high(Biquad::Kind::LowPass, 3100.0f, 0.9f);
    Biquad noiseBand(Biquad::Kind::BandPass, 2200.0f, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        const bool inVoice = i >= lead && i - lead < voice.size();
        float v = inVoice ? voice[i - lead] : 0.0f;
        // Clipping comes after the band limits, so only the narrowed voice is distorted, and it
        // stays within 0.8.
        v = std::tanh(high.Process(low.Process(v)) * 2.5f) * 0.8f;
        // A burst of static when the key goes down and again when it lifts,
        // and a faint bed of hiss in between.
        const float t = TimeOf(i);
        const float end = TimeOf(out.size());
        float staticLevel = 0.03f;
        // The opening burst falls from 0.35 to nothing before the voice starts; the closing one
        // rises to 0.3 after it ends.
        if (t < squelch) staticLevel = 0.35f * (1.0f - t / squelch);
        if (t > end - squelch) staticLevel = 0.3f * (t - (end - squelch)) / squelch;
        out[i] = v + noiseBand.Process(noise.White()) * staticLevel;
    }
    FadeIn(out, 0.004f);
    FadeOut(out, 0.006f);
    Normalize(out, 0.9f);
    return out;
}

}  // namespace rv::synth
