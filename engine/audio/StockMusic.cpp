// The two music loops, written as note lists for a handful of instruments.
// Every note that rings past the end of the loop continues at its start, and
// the room reverb is run over two passes of the loop, so the loop has no seam.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/StockSoundKit.h"
#include "engine/audio/StockSounds.h"

namespace rv::stock {

using namespace synth;

namespace {

// Music sits under the effects: at full source volume it peaks well below them.
constexpr float kMusicPeak = 0.45f;

class Loop {
  public:
    Loop(float seconds, int beats)
        : m_buffer(Silence(seconds)), m_samplesPerBeat(static_cast<double>(m_buffer.size()) / beats) {}
    float BeatSeconds() const { return static_cast<float>(m_samplesPerBeat / kSampleRate); }
    void Add(double beat, const Buffer& sound, float gain) {
        const auto at = static_cast<size_t>(std::llround(beat * m_samplesPerBeat));
        Mix(m_buffer, sound, at % std::max<size_t>(m_buffer.size(), 1), gain, true);
    }
    // The room, and a gentle saturation that glues the parts together. The
    // reverb first hears the loop's last seconds, so the start carries the
    // echoes of the end; its tail has died away well within that warm-up.
    Buffer Finish(float room, float wet, float peak) {
        const size_t warmUp = std::min(m_buffer.size(), SamplesFor(4.0f));
        Buffer input(m_buffer.end() - static_cast<std::ptrdiff_t>(warmUp), m_buffer.end());
        input.insert(input.end(), m_buffer.begin(), m_buffer.end());
        const Buffer wetInput = Reverb(input, room, 0.5f, wet);
        Buffer out(wetInput.begin() + static_cast<std::ptrdiff_t>(warmUp), wetInput.end());
        Normalize(out, 1.0f);
        Saturate(out, 1.3f);
        Normalize(out, peak);
        return out;
    }

  private:
    Buffer m_buffer;
    double m_samplesPerBeat;
};

Buffer Pad(float hz, float seconds) {
    const float release = 0.9f;
    Buffer out = Silence(seconds + release);
    Oscillator a(Wave::Saw, 0.0f), b(Wave::Saw, 0.33f), c(Wave::Saw, 0.67f), sub(Wave::Sine), lfo(Wave::Sine);
    Biquad filter(Biquad::Kind::LowPass, 1400.0f, 0.8f);
    const float detune = std::exp2(7.0f / 1200.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        if (i % 32 == 0) filter.Set(1200.0f + 350.0f * lfo.Next(0.3f * 32.0f), 0.8f);
        const float v = a.Next(hz) + b.Next(hz * detune) + c.Next(hz / detune);
        out[i] = (filter.Process(v) * 0.3f + sub.Next(hz * 0.5f) * 0.15f) *
                 Adsr(t, 0.45f, 0.6f, 0.7f, release, seconds);
    }
    return out;
}

Buffer Bass(float hz, float seconds, float brightness) {
    const float release = 0.08f;
    Buffer out = Silence(seconds + release);
    Oscillator saw(Wave::Saw), sine(Wave::Sine);
    Biquad filter(Biquad::Kind::LowPass, 800.0f, 1.2f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        if (i % 8 == 0) filter.Set(180.0f + brightness * 1800.0f * Decay(t, 0.14f), 1.4f);
        const float v = filter.Process(saw.Next(hz)) * 0.6f + sine.Next(hz) * 0.5f;
        out[i] = v * Adsr(t, 0.004f, 0.1f, 0.75f, release, seconds);
    }
    return out;
}

Buffer Lead(float hz, float seconds, Wave wave) {
    const float release = 0.15f;
    Buffer out = Silence(seconds + release);
    Oscillator voice(wave), vibrato(Wave::Sine);
    OnePole soften(2600.0f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float wobble = std::exp2(0.2f / 12.0f * vibrato.Next(5.2f) * Ramp(t, 0.1f, 0.35f, 0.0f, 1.0f));
        out[i] = soften.Process(voice.Next(hz * wobble)) * Adsr(t, 0.02f, 0.15f, 0.7f, release, seconds);
    }
    return out;
}

Buffer Stab(float hz, float seconds) {
    Buffer out = Silence(seconds + 0.1f);
    const float intervals[] = {1.0f, 1.4983f, 2.0f};  // a power chord: root, fifth, octave
    for (float k : intervals) {
        Oscillator sq(Wave::Square);
        sq.SetPulseWidth(0.35f);
        Biquad filter(Biquad::Kind::LowPass, 3000.0f, 1.0f);
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = TimeOf(i);
            if (i % 8 == 0) filter.Set(500.0f + 2800.0f * Decay(t, 0.25f), 1.0f);
            out[i] += filter.Process(sq.Next(hz * k)) * Adsr(t, 0.005f, 0.2f, 0.5f, 0.1f, seconds) * 0.3f;
        }
    }
    return out;
}

Buffer Kick(float punch) {
    Buffer out = Silence(0.45f);
    AddThump(out, 0.0f, 150.0f * punch, 45.0f, 0.35f, 1.0f);
    AddClick(out, 0.0f, 2500.0f, 0.004f, 0.15f * punch, 801);
    return out;
}

Buffer Snare() {
    Buffer out = Silence(0.3f);
    Noise noise(811);
    Biquad band(Biquad::Kind::BandPass, 1900.0f, 0.8f);
    Oscillator tone(Wave::Triangle);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        out[i] = band.Process(noise.White()) * Decay(t, 0.17f) * 1.6f +
                 tone.Next(Glide(t, 0.0f, 0.05f, 240.0f, 180.0f)) * Decay(t, 0.08f) * 0.5f;
    }
    return out;
}

Buffer Hat(float decay, uint32_t seed) {
    Buffer out = Silence(decay * 1.3f + 0.01f);
    Noise noise(seed);
    Biquad high(Biquad::Kind::HighPass, 7500.0f, 0.8f);
    for (size_t i = 0; i < out.size(); ++i) out[i] = high.Process(noise.White()) * Decay(TimeOf(i), decay);
    return out;
}

}  // namespace

Buffer MusicMenu(float seconds) {
    // A minor, calm: pads, a plucked arpeggio, a soft pulse, and a melody in
    // the second half. The final E major chord leads back into the top.
    Loop loop(seconds, 32);
    const float beat = loop.BeatSeconds();
    const int chords[8][3] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62},
                              {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {56, 59, 64}};
    const int roots[8] = {45, 41, 48, 43, 45, 41, 43, 40};
    Noise pluckNoise(821);
    const Buffer kick = Kick(0.7f), shaker = Hat(0.05f, 822);
    std::map<int, Buffer> pads;  // chords share notes; each pad note is made once
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 4.0;
        for (int note : chords[bar]) {
            auto [it, isNew] = pads.try_emplace(note);
            if (isNew) it->second = Pad(MidiToHz(static_cast<float>(note)), beat * 4.0f - 0.1f);
            loop.Add(at, it->second, 0.22f);
        }
        loop.Add(at, Bass(MidiToHz(static_cast<float>(roots[bar])), beat * 2.0f - 0.05f, 0.15f), 0.5f);
        loop.Add(at + 2.0, Bass(MidiToHz(static_cast<float>(roots[bar])), beat * 2.0f - 0.05f, 0.1f), 0.42f);
        const int tones[4] = {chords[bar][0] + 12, chords[bar][1] + 12, chords[bar][2] + 12,
                              chords[bar][0] + 24};
        const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
        for (int k = 0; k < 8; ++k)
            loop.Add(at + 0.5 * k,
                     Pluck(MidiToHz(static_cast<float>(tones[pattern[k]])), 1.1f, 0.45f, pluckNoise),
                     k == 0 ? 0.3f : 0.22f);
        loop.Add(at, kick, 0.5f);
        loop.Add(at + 2.0, kick, 0.4f);
        for (int k = 0; k < 4; ++k) loop.Add(at + k + 0.5, shaker, 0.07f);
    }
    // The tune over bars 5 to 8: (beat, MIDI note, beats held).
    const float melody[][3] = {{16, 76, 1}, {17, 74, 1},    {18, 72, 1},       {19, 71, 1}, {20, 69, 2},
                               {22, 72, 2}, {24, 74, 1.5f}, {25.5f, 71, 0.5f}, {26, 67, 2}, {28, 68, 3.5f}};
    for (const auto& [at, note, held] : melody)
        loop.Add(at, Lead(MidiToHz(note), beat * held - 0.05f, Wave::Triangle), 0.3f);
    return loop.Finish(0.8f, 0.3f, kMusicPeak);
}

Buffer MusicGameplay(float seconds) {
    // E minor, driving: a galloping bass, rock drums, power-chord stabs and a
    // riff in the second half that turns on B major back to the top.
    Loop loop(seconds, 32);
    const float beat = loop.BeatSeconds();
    const float sixteenth = beat * 0.25f;
    const int roots[8] = {40, 40, 36, 38, 40, 40, 36, 35};
    const int bassline[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 5};
    const bool accent[16] = {true,  false, false, true,  false, false, true, false,
                             false, false, true,  false, true,  false, true, false};
    const Buffer kick = Kick(1.0f), snare = Snare(), closedHat = Hat(0.035f, 831), openHat = Hat(0.22f, 832);
    const Buffer crash = Hat(1.1f, 833);
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 4.0;
        for (int k = 0; k < 16; ++k) {
            const float hz = MidiToHz(static_cast<float>(roots[bar] + bassline[k]));
            loop.Add(at + 0.25 * k, Bass(hz, sixteenth * 0.8f, accent[k] ? 0.9f : 0.45f),
                     accent[k] ? 0.55f : 0.38f);
        }
        for (double k : {0.0, 1.5, 2.0, 2.5}) loop.Add(at + k, kick, 0.9f);
        loop.Add(at + 1.0, snare, 0.55f);
        loop.Add(at + 3.0, snare, 0.55f);
        for (int k = 0; k < 8; ++k) loop.Add(at + 0.5 * k, closedHat, k % 2 ? 0.14f : 0.09f);
        if (bar % 2 == 1) loop.Add(at + 3.5, openHat, 0.12f);
        loop.Add(at, Stab(MidiToHz(static_cast<float>(roots[bar] + 12)), beat * 0.9f), 0.28f);
        if (bar == 3)
            loop.Add(at + 2.0, Stab(MidiToHz(static_cast<float>(roots[bar] + 12)), beat * 0.9f), 0.22f);
    }
    loop.Add(0.0, crash, 0.18f);
    loop.Add(16.0, crash, 0.14f);
    // The riff over bars 5 to 8, in eighths; 0 is a rest.
    const int riff[32] = {71, 0, 69, 67, 64, 0, 67, 69, 71, 0, 74, 0, 71, 69, 67, 0,
                          72, 0, 71, 69, 67, 0, 64, 0,  66, 0, 0,  0, 63, 0,  59, 0};
    for (int k = 0; k < 32; ++k) {
        if (riff[k] == 0) continue;
        int length = 1;
        while (k + length < 32 && riff[k + length] == 0 && length < 4) ++length;
        loop.Add(16.0 + 0.5 * k,
                 Lead(MidiToHz(static_cast<float>(riff[k])), beat * 0.5f * length - 0.04f, Wave::Square),
                 0.16f);
    }
    return loop.Finish(0.5f, 0.15f, kMusicPeak);
}

}  // namespace rv::stock
