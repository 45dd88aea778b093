#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Small building blocks for making sounds in code: oscillators, noise,
// filters, envelopes and a room reverb. Everything is mono at kSampleRate and
// deterministic (noise is seeded), so every start-up makes the same sounds.
namespace rv::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr float kPi = 3.14159265358979f;
using Buffer = std::vector<float>;

size_t SamplesFor(float seconds);
Buffer Silence(float seconds);
inline float TimeOf(size_t sample) {
    return static_cast<float>(sample) / static_cast<float>(kSampleRate);
}
float MidiToHz(float note);

class Noise {
  public:
    explicit Noise(uint32_t seed = 0x9E3779B9u) : m_state(seed ? seed : 1u) {}
    float White();  // uniform in [-1, 1]
    float Pink();   // -3 dB per octave: softer, for air and surf
    float Brown();  // -6 dB per octave: rumble
    float Uniform(float lo, float hi);

  private:
    uint32_t m_state;
    float m_p0 = 0, m_p1 = 0, m_p2 = 0, m_brown = 0;
};

enum class Wave { Sine, Triangle, Saw, Square };

// Phase-accumulating oscillator. Saw and square are band-limited with
// PolyBLEP, so high notes do not fold back into a harsh whine.
class Oscillator {
  public:
    explicit Oscillator(Wave wave, float startPhase = 0.0f) : m_wave(wave), m_phase(startPhase) {}
    float Next(float frequency);
    void SetPulseWidth(float width) { m_width = width; }

  private:
    Wave m_wave;
    float m_phase;
    float m_width = 0.5f;
};

// The usual second-order filters (RBJ cookbook). Set() may be called every
// sample for sweeps.
class Biquad {
  public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, float frequency, float q = 0.7071f) : m_kind(kind) { Set(frequency, q); }
    void Set(float frequency, float q);
    float Process(float x);

  private:
    Kind m_kind;
    float m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    float m_z1 = 0, m_z2 = 0;
};

// One-pole low-pass; cheap smoothing for tone controls.
class OnePole {
  public:
    explicit OnePole(float frequency) { Set(frequency); }
    void Set(float frequency);
    float Process(float x) { return m_y += m_a * (x - m_y); }

  private:
    float m_a = 1, m_y = 0;
};

// Envelopes take seconds since the note began.
// Attack, decay to sustain, hold until `length`, then release.
float Adsr(float t, float attack, float decay, float sustain, float release, float length);
// Exponential fall that reaches -60 dB after `seconds`.
float Decay(float t, float seconds);
// Straight line from v0 at t0 to v1 at t1, flat outside.
float Ramp(float t, float t0, float t1, float v0, float v1);
// Geometric glide (for pitch) from v0 at t0 to v1 at t1, flat outside.
float Glide(float t, float t0, float t1, float v0, float v1);

// Adds `from` into `into` starting at sample `at`. With wrap, what runs past
// the end continues at the start (seamless loops).
void Mix(Buffer& into, const Buffer& from, size_t at, float gain = 1.0f, bool wrap = false);
void Normalize(Buffer& buffer, float peak);
void FadeIn(Buffer& buffer, float seconds);
void FadeOut(Buffer& buffer, float seconds);
void Saturate(Buffer& buffer, float drive);
float Peak(const Buffer& buffer);
float Rms(const Buffer& buffer);

// Schroeder-Moorer room: parallel damped combs into serial all-passes.
// Returns dry + wet; the result is as long as the input (pad it first for a tail).
Buffer Reverb(const Buffer& dry, float roomSize, float damping, float wet);

// Karplus-Strong plucked string; brightness 0..1.
Buffer Pluck(float frequency, float seconds, float brightness, Noise& noise);

}  // namespace rv::synth
