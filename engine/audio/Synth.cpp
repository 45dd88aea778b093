/*
 * Makes, shapes and combines mono sample buffers. Oscillators, noise and filters are small objects
 * that keep their state between calls and are run once per sample, while the envelopes are pure
 * functions of time that callers multiply in. Whole-buffer steps such as mixing, fading,
 * saturation and scaling work in place; Reverb and Pluck return new buffers and hold their delay
 * lines only for the call. Feedback memories are flushed to zero when tiny, and lengths in seconds
 * become sample counts through SamplesFor.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rv::synth {

// Rounds to the nearest sample. Zero, negative and NaN lengths all fail the test and give 0, so
// the cast never sees a negative number.
size_t SamplesFor(float seconds) {
    return seconds > 0.0f ? static_cast<size_t>(std::lround(seconds * static_cast<float>(kSampleRate))) : 0;
}

Buffer Silence(float seconds) {
    return Buffer(SamplesFor(seconds), 0.0f);
}

float MidiToHz(float note) {
    // Twelve notes double the frequency around A at 69: note 81 gives 880 Hz.
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

// A 32-bit xorshift. A state of zero would stay zero for good, which is why the constructor
// replaces a zero seed with 1.
float Noise::White() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<float>(m_state) * (2.0f / 4294967296.0f) - 1.0f;
}

// Three leaky sums of the same white sample, each with a different memory, add up to an
// approximate pink slope; the last factor brings the level down.
float Noise::Pink() {
    const float w = White();
    m_p0 = 0.99765f * m_p0 + w * 0.0990460f;
    m_p1 = 0.96300f * m_p1 + w * 0.2965164f;
    m_p2 = 0.57000f * m_p2 + w * 1.0526913f;
    return (m_p0 + m_p1 + m_p2 + w * 0.1848f) * 0.22f;
}

float Noise::Brown() {
    // Dividing by 1.02 makes the sum leak, so it cannot drift away: from 1 with a full input of 1
    // it gives (1 + 0.02) / 1.02 = 1. The output therefore stays within 3.5 either way.
    m_brown = (m_brown + 0.02f * White()) / 1.02f;
    return m_brown * 3.5f;
}

float Noise::Uniform(float lo, float hi) {
    return lo + (White() * 0.5f + 0.5f) * (hi - lo);
}

namespace {

// Filter memories decaying towards silence pass through denormal floats,
// which the processor handles dozens of times slower; below any audible
// level they are simply zero.
inline float Flush(float x) {
    return std::abs(x) < 1e-20f ? 0.0f : x;
}

// The correction that removes the step of a naive saw or square at the wrap.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// sin(2*pi*t) for t in [0, 1): a parabola per half-cycle, refined once;
// within 0.1% of the true sine and several times cheaper, which matters for
// the millions of samples made at start-up.
float FastSine(float t) {
    const float u = 2.0f * (t - 0.5f);  // sin(2*pi*t) = -sin(pi*u)
    float y = 4.0f * u - 4.0f * u * std::abs(u);
    // The refinement leaves the peaks alone: t = 0.25 gives u = -0.5 and y = -1 before and after
    // it, so the result is exactly 1.
    y = 0.225f * (y * std::abs(y) - y) + y;
    return -y;
}

}  // namespace

// Returns the value at the current phase, then advances, so the frequency may change on every call
// without a jump.
float Oscillator::Next(float frequency) {
    // The limit keeps the step below half a cycle, about 21.6 kHz. A negative frequency holds the
    // phase still.
    const float dt = std::clamp(frequency / static_cast<float>(kSampleRate), 0.0f, 0.49f);
    const float t = m_phase;
    float v = 0.0f;
    switch (m_wave) {
        case Wave::Sine:
            v = FastSine(t);
            break;
        case Wave::Triangle:
            // A triangle has no jumps, so it needs no correction at the wrap.
            v = 4.0f * std::abs(t - 0.5f) - 1.0f;
            break;
        case Wave::Saw:
            v = 2.0f * t - 1.0f - PolyBlep(t, dt);
            break;
        case Wave::Square: {
            v = t < m_width ? 1.0f : -1.0f;
            v += PolyBlep(t, dt);
            // The falling edge sits at the pulse width, so the phase is shifted to put that edge
            // at zero and the same correction is subtracted there.
            float shifted = t + 1.0f - m_width;
            if (shifted >= 1.0f) shifted -= 1.0f;
            v -= PolyBlep(shifted, dt);
            break;
        }
    }
    m_phase += dt;
    // One subtraction is enough because a step is under 0.5.
    if (m_phase >= 1.0f) m_phase -= 1.0f;
    return v;
}

// Changes only the coefficients. The memories stay, which lets a sweep go on without restarting
// the filter.
void Biquad::Set(float frequency, float q) {
    // The upper limit, 19845 Hz, stays below half the sample rate, where the formulas stop making
    // sense.
    const float f = std::clamp(frequency, 10.0f, 0.45f * kSampleRate);
    const float w0 = 2.0f * kPi * f / kSampleRate;
    const float c = std::cos(w0);
    const float bandwidth = std::sin(w0) / (2.0f * std::max(q, 0.05f));
    float b0 = 0, b1 = 0, b2 = 0;
    switch (m_kind) {
        case Kind::LowPass:
            b0 = (1.0f - c) * 0.5f;
            b1 = 1.0f - c;
            b2 = b0;
            break;
        case Kind::HighPass:
            b0 = (1.0f + c) * 0.5f;
            b1 = -(1.0f + c);
            b2 = b0;
            break;
        case Kind::BandPass:
            // This form passes the centre frequency at a gain of 1 whatever the Q, so a higher Q
            // narrows the band without raising its peak.
            b0 = bandwidth;
            b1 = 0.0f;
            b2 = -bandwidth;
            break;
    }
    const float a0 = 1.0f + bandwidth;
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
    m_a1 = -2.0f * c / a0;
    m_a2 = (1.0f - bandwidth) / a0;
}

// The two memories carry the parts of later outputs already known, so they must be updated in this
// order: the first needs the old value of the second.
float Biquad::Process(float x) {
    const float y = m_b0 * x + m_z1;
    m_z1 = Flush(m_b1 * x - m_a1 * y + m_z2);
    m_z2 = Flush(m_b2 * x - m_a2 * y);
    return y;
}

void OnePole::Set(float frequency) {
    // The share of the gap closed per sample: 900 Hz gives about 0.12. The floor of 1 Hz keeps it
    // above zero, so the output can still move.
    m_a = 1.0f - std::exp(-2.0f * kPi * std::max(frequency, 1.0f) / kSampleRate);
}

float Adsr(float t, float attack, float decay, float sustain, float release, float length) {
    if (t < 0.0f) return 0.0f;
    auto held = [&](float u) {
        if (u < attack) return attack > 0.0f ? u / attack : 1.0f;
        u -= attack;
        if (u < decay) return 1.0f + (sustain - 1.0f) * (u / decay);
        return sustain;
    };
    if (t < length) return held(t);
    // Release starts from the level actually reached. With an attack of 0.1 s and a length of 0.05
    // s it falls from 0.5, not from the sustain level.
    const float atRelease = held(length);
    const float r = t - length;
    return r < release ? atRelease * (1.0f - r / release) : 0.0f;
}

float Decay(float t, float seconds) {
    if (t < 0.0f) return 0.0f;
    // 6.9078 is ln(1000), so at t = `seconds` the result is 0.001, which is -60 dB.
    return std::exp(-6.9078f * t / std::max(seconds, 1e-4f));
}

float Ramp(float t, float t0, float t1, float v0, float v1) {
    // Together the two tests also catch t0 equal to t1, so the division below never sees an empty
    // span.
    if (t <= t0) return v0;
    if (t >= t1) return v1;
    return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
}

float Glide(float t, float t0, float t1, float v0, float v1) {
    if (t <= t0) return v0;
    if (t >= t1) return v1;
    // Equal times give equal ratios: 400 to 100 passes 200 halfway. Both ends must be nonzero and
    // of the same sign.
    return v0 * std::pow(v1 / v0, (t - t0) / (t1 - t0));
}

void Mix(Buffer& into, const Buffer& from, size_t at, float gain, bool wrap) {
    if (into.empty()) return;
    for (size_t i = 0; i < from.size(); ++i) {
        size_t j = at + i;
        if (j >= into.size()) {
            if (!wrap) break;
            // The remainder allows `from` to go round more than once. With 100 samples, 30 added
            // at 90 put 10 at the end and 20 at the start; without wrap those 20 are dropped.
            j %= into.size();
        }
        into[j] += from[i] * gain;
    }
}

float Peak(const Buffer& buffer) {
    float peak = 0.0f;
    for (float s : buffer) peak = std::max(peak, std::abs(s));
    return peak;
}

float Rms(const Buffer& buffer) {
    if (buffer.empty()) return 0.0f;
    // Summed in double because a long float sum would lose the small squares.
    double sum = 0.0;
    for (float s : buffer) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(buffer.size())));
}

void Normalize(Buffer& buffer, float peak) {
    const float current = Peak(buffer);
    // A silent buffer is left as it is; scaling it would divide by almost nothing.
    if (current <= 1e-9f) return;
    const float gain = peak / current;
    for (float& s : buffer) s *= gain;
}

void FadeIn(Buffer& buffer, float seconds) {
    const size_t n = std::min(buffer.size(), SamplesFor(seconds));
    // The first sample becomes 0. An empty fade skips the loop, so n = 0 is never a divisor.
    for (size_t i = 0; i < n; ++i) buffer[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void FadeOut(Buffer& buffer, float seconds) {
    const size_t n = std::min(buffer.size(), SamplesFor(seconds));
    // Counts back from the end, so the last sample is exactly 0 and the buffer stops without a
    // click.
    for (size_t i = 0; i < n; ++i)
        buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

namespace {

// A rational curve that follows tanh closely up to |x| = 3 and then holds at 1:
// the same warm rounding of peaks at a fraction of the cost.
float SoftClip(float x) {
    if (x >= 3.0f) return 1.0f;
    if (x <= -3.0f) return -1.0f;
    const float x2 = x * x;
    // At 3 this gives 3 * 36 / 108 = 1, so the curve meets the flat part without a step.
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

}  // namespace

void Saturate(Buffer& buffer, float drive) {
    // Keeps a full-scale sample at full scale while quieter ones rise: with drive 2, an input of
    // 0.5 becomes about 0.79. A drive of zero would divide by zero.
    const float norm = 1.0f / SoftClip(drive);
    for (float& s : buffer) s = SoftClip(s * drive) * norm;
}

namespace {

// A ring whose length is the delay: the slot is read before it is overwritten. The feedback passes
// a low-pass, so high notes die away sooner, as they do in a room.
class Comb {
  public:
    explicit Comb(size_t length) : m_line(std::max<size_t>(length, 1), 0.0f) {}
    float Process(float x, float feedback, float damping) {
        const float out = m_line[m_pos];
        m_store = Flush(out * (1.0f - damping) + m_store * damping);
        m_line[m_pos] = Flush(x + m_store * feedback);
        if (++m_pos == m_line.size()) m_pos = 0;
        return out;
    }

  private:
    std::vector<float> m_line;
    size_t m_pos = 0;
    float m_store = 0.0f;
};

// Smears each echo into many without another strong colouring; run in series, these thicken what
// the combs give.
class AllPass {
  public:
    explicit AllPass(size_t length) : m_line(std::max<size_t>(length, 1), 0.0f) {}
    float Process(float x) {
        const float delayed = m_line[m_pos];
        const float out = delayed - x;
        m_line[m_pos] = Flush(x + delayed * 0.5f);
        if (++m_pos == m_line.size()) m_pos = 0;
        return out;
    }

  private:
    std::vector<float> m_line;
    size_t m_pos = 0;
};

}  // namespace

Buffer Reverb(const Buffer& dry, float roomSize, float damping, float wet) {
    // Mutually prime delay lengths (the classic Freeverb tunings) keep the
    // echoes from lining up into a metallic ring.
    std::array<Comb, 6> combs{Comb(1116), Comb(1188), Comb(1277), Comb(1356), Comb(1422), Comb(1491)};
    std::array<AllPass, 3> allPasses{AllPass(556), AllPass(441), AllPass(341)};
    // Must stay below 1, or the combs would grow without end. A room of 0.5 gives 0.84, and 1
    // reaches the limit of 0.98.
    const float feedback = std::clamp(0.70f + 0.28f * roomSize, 0.0f, 0.98f);
    Buffer out(dry.size());
    for (size_t i = 0; i < dry.size(); ++i) {
        // Six combs are summed, each building up its own echoes, so the input is turned down
        // first.
        const float x = dry[i] * 0.12f;
        float sum = 0.0f;
        for (auto& c : combs) sum += c.Process(x, feedback, damping);
        for (auto& a : allPasses) sum = a.Process(sum);
        out[i] = dry[i] * (1.0f - wet * 0.5f) + sum * wet;
    }
    return out;
}

Buffer Pluck(float frequency, float seconds, float brightness, Noise& noise) {
    Buffer out(SamplesFor(seconds), 0.0f);
    // Averaging weight: 0.5 is the mellow classic, smaller keeps more highs.
    const float s = std::clamp(0.5f - 0.42f * brightness, 0.05f, 0.5f);
    const float period = static_cast<float>(kSampleRate) / std::max(frequency, 20.0f);
    // The averaging below delays the loop by about s samples, so that much comes off to keep the
    // pitch. At 441 Hz and brightness 0.5, the period is 100, s is 0.29 and the delay 99.71. At
    // least 2 keeps both read points behind the write head.
    const float delay = std::max(period - s, 2.0f);
    const size_t size = static_cast<size_t>(delay) + 4;
    std::vector<float> line(size, 0.0f);
    OnePole tone(800.0f + 9000.0f * brightness);
    for (size_t i = 0; i < size; ++i) line[i] = tone.Process(noise.White());
    // The loop keeps any offset of the burst for as long as the string rings;
    // without removing it the string would hang off-centre.
    float mean = 0.0f;
    for (float v : line) mean += v / static_cast<float>(size);
    for (float& v : line) v -= mean;
    // The loop is passed about frequency * seconds times, so this factor multiplies up to 0.001 at
    // the end: 441 Hz for 2 s is 882 passes at about 0.9922.
    const float loss = std::pow(0.001f, 1.0f / (std::max(seconds, 0.05f) * std::max(frequency, 20.0f)));
    size_t write = 0;
    float previous = 0.0f;
    for (size_t n = 0; n < out.size(); ++n) {
        // Read `delay` samples behind the write head, between two samples.
        float readPos = static_cast<float>(write) - delay;
        if (readPos < 0.0f) readPos += static_cast<float>(size);
        // A tiny negative position plus the size can round to the size itself, one past the end.
        const size_t i0 = std::min(static_cast<size_t>(readPos), size - 1);
        const size_t i1 = i0 + 1 == size ? 0 : i0 + 1;
        const float frac = readPos - static_cast<float>(i0);
        const float x = line[i0] * (1.0f - frac) + line[i1] * frac;
        const float y = ((1.0f - s) * x + s * previous) * loss;
        previous = x;
        line[write] = Flush(y);
        if (++write == size) write = 0;
        out[n] = y;
    }
    return out;
}

}  // namespace rv::synth
