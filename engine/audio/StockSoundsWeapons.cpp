// Weapons, impacts and movement. A shot is three layers: the supersonic
// crack (a millisecond of bright noise), the muzzle blast (noise whose
// brightness falls away) and the low thump of the gas, then a room tail.
#include <cmath>

#include "engine/audio/StockSoundKit.h"
#include "engine/audio/StockSounds.h"

namespace rv::stock {

using namespace synth;

namespace {

// Synthesises weapon, impact and movement sounds, each function taking a length in seconds and
// returning a mono buffer. The guns pass a ShotShape to Gunshot, the footsteps share Footstep, and
// the others lay clicks, whooshes, thumps or noise into silence. The shared pattern is to mix the
// layers first, then saturate or reverb where wanted, fade the end, and scale to a peak last.
// ShotShape is filled by position, so a field inserted or moved here shifts the numbers of the
// guns below.
struct ShotShape {
    float crackDecay;  // seconds to -60 dB
    float crackGain;
    float blastFrom;  // low-pass cutoff of the blast at the start, Hz
    float blastTo;    // ... and where it settles
    float blastDecay;
    float thumpFrom, thumpTo, thumpDecay, thumpGain;
    float drive;      // saturation: louder guns distort
    float room, wet;  // the space the shot is heard in
    uint32_t seed;
};

// One generator feeds both filters, with two draws per sample, so the order of the draws is part
// of the sound: adding or moving one changes every shot built here.
Buffer Gunshot(float seconds, const ShotShape& s) {
    Buffer out = Silence(seconds);
    Noise noise(s.seed);
    Biquad crackFilter(Biquad::Kind::HighPass, 2500.0f, 0.7f);
    Biquad blastFilter(Biquad::Kind::LowPass, s.blastFrom, 0.9f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float crack = crackFilter.Process(noise.White()) * Decay(t, s.crackDecay) * s.crackGain;
        // Recomputing the coefficients costs a sine and a cosine, so the sweep moves only on every
        // fourth sample. It settles at 60% of the decay: the pistol goes from 5500 to 650 Hz in
        // 0.13 * 0.6 = 0.078 s.
        if (i % 4 == 0) blastFilter.Set(Glide(t, 0.0f, s.blastDecay * 0.6f, s.blastFrom, s.blastTo), 0.9f);
        // The 0.8 ms ramp, about 35 samples, holds the blast back so that the crack is heard
        // first.
        const float blast =
            blastFilter.Process(noise.White()) * Decay(t, s.blastDecay) * Ramp(t, 0.0f, 0.0008f, 0.0f, 1.0f);
        out[i] = crack + blast * 1.4f;
    }
    AddThump(out, 0.0f, s.thumpFrom, s.thumpTo, s.thumpDecay, s.thumpGain);
    // Saturation comes after the thump so that all three layers distort together, and before the
    // reverb so that the tail itself is not distorted.
    Saturate(out, s.drive);
    out = Reverb(out, s.room, 0.45f, s.wet);
    // Short sounds fade over 30% of their length, so the fade cannot swallow them: 0.4 s gives
    // 0.12 s, while 0.5 s and longer give 0.15 s.
    FadeOut(out, std::min(0.15f, seconds * 0.3f));
    Normalize(out, 0.95f);
    return out;
}

// A delayed, darker copy: the shot coming back off distant walls.
void AddEcho(Buffer& out, float delay, float gain, float cutoff) {
    const size_t offset = SamplesFor(delay);
    OnePole dark(cutoff);
    // The copy is built in its own buffer. Writing into `out` directly would let the loop read its
    // own echoes and repeat them.
    Buffer echo(out.size(), 0.0f);
    // What would land past the end is dropped, so a delay longer than the buffer adds nothing.
    for (size_t i = 0; i + offset < out.size(); ++i) echo[i + offset] = dark.Process(out[i]) * gain;
    Mix(out, echo, 0);
}

// Steps are scaled to a peak of 0.45, under half that of the guns, after a heel thump and two
// bands of noise are mixed.
Buffer Footstep(float seconds, float heelHz, float scuffHz, uint32_t seed) {
    Buffer out = Silence(seconds);
    AddThump(out, 0.0f, heelHz * 1.6f, heelHz, 0.05f, 0.9f);
    Noise noise(seed);
    Biquad scuff(Biquad::Kind::BandPass, scuffHz, 0.9f);
    Biquad grit(Biquad::Kind::HighPass, 5000.0f, 0.7f);
    // The sole scuffs 353 samples after the heel lands. Time in the loop counts from there, so
    // both envelopes begin at zero on the first scuffed sample.
    const size_t start = SamplesFor(0.008f);
    for (size_t i = start; i < out.size(); ++i) {
        const float t = TimeOf(i - start);
        out[i] += scuff.Process(noise.White()) * Decay(t, 0.07f) * Ramp(t, 0.0f, 0.004f, 0.0f, 1.0f) * 1.2f;
        out[i] += grit.Process(noise.White()) * Decay(t, 0.02f) * 0.15f;
    }
    FadeOut(out, 0.02f);
    Normalize(out, 0.45f);
    return out;
}

}  // namespace

Buffer ShotPistol(float seconds) {
    return Gunshot(seconds,
                   {0.006f, 0.9f, 5500.0f, 650.0f, 0.13f, 190.0f, 70.0f, 0.1f, 0.8f, 1.8f, 0.5f, 0.22f, 101});
}

Buffer ShotAssault(float seconds) {
    Buffer out = Gunshot(
        seconds, {0.004f, 1.0f, 7500.0f, 900.0f, 0.09f, 160.0f, 60.0f, 0.08f, 0.75f, 2.2f, 0.4f, 0.18f, 103});
    // Added after Gunshot has finished, so the click gets neither the saturation nor the room.
    AddClick(out, 0.028f, 3200.0f, 0.006f, 0.12f, 104);  // the bolt cycling
    return out;
}

Buffer ShotSniper(float seconds) {
    Buffer out = Gunshot(
        seconds, {0.01f, 1.2f, 8000.0f, 420.0f, 0.32f, 110.0f, 38.0f, 0.28f, 1.0f, 2.6f, 0.92f, 0.4f, 107});
    // The second call also hears the first echo, which leaves a faint third one at 0.38 + 0.71 =
    // 1.09 s with a gain of 0.28 * 0.12, about 0.034, if the buffer is that long.
    AddEcho(out, 0.38f, 0.28f, 900.0f);
    AddEcho(out, 0.71f, 0.12f, 600.0f);
    // The echoes were added after Gunshot's own fade and scaling, so both are done again for the
    // new ending and peak.
    FadeOut(out, 0.3f);
    Normalize(out, 0.95f);
    return out;
}

Buffer ShotHeavy(float seconds) {
    return Gunshot(seconds,
                   {0.003f, 0.9f, 5000.0f, 800.0f, 0.05f, 145.0f, 70.0f, 0.05f, 0.9f, 2.0f, 0.3f, 0.1f, 109});
}

Buffer ShotShotgun(float seconds) {
    return Gunshot(seconds,
                   {0.008f, 0.8f, 3600.0f, 300.0f, 0.26f, 95.0f, 40.0f, 0.2f, 1.25f, 3.0f, 0.7f, 0.28f, 113});
}

Buffer Reload(float seconds) {
    Buffer out = Silence(seconds);
    AddClick(out, 0.0f, 2600.0f, 0.014f, 0.7f, 201);                    // magazine catch
    AddWhoosh(out, 0.1f, 0.12f, 900.0f, 1500.0f, 1100.0f, 0.12f, 202);  // magazine slides out
    AddClick(out, 0.45f, 1500.0f, 0.025f, 1.0f, 203);                   // new magazine seats
    // Shares its start time with the click above to give that click weight; move the two together.
    AddThump(out, 0.45f, 320.0f, 180.0f, 0.03f, 0.35f);
    AddWhoosh(out, 0.68f, 0.09f, 800.0f, 3000.0f, 2500.0f, 0.25f, 204);  // slide pulled back
    AddClick(out, 0.79f, 3500.0f, 0.01f, 0.9f, 205);                     // and let go
    AddThump(out, 0.79f, 900.0f, 500.0f, 0.02f, 0.25f);
    out = Reverb(out, 0.2f, 0.6f, 0.08f);
    FadeOut(out, 0.03f);
    Normalize(out, 0.7f);
    return out;
}

Buffer Explosion(float seconds) {
    Buffer out = Silence(seconds);
    // Debris has its own generator, so changing how often pieces fall leaves the noise of the
    // blast as it was.
    Noise noise(301), debris(302);
    Biquad body(Biquad::Kind::LowPass, 3000.0f, 0.8f);
    Biquad crackle(Biquad::Kind::HighPass, 3000.0f, 0.7f);
    float nextCrackle = 0.15f;
    // Starting a full second old keeps the crackle silent until the first piece falls at 0.15 s.
    float crackleAge = 1.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        const float crack = noise.White() * Decay(t, 0.03f);
        // The glide is geometric: halfway, at 0.8 s, the cutoff is about 759 Hz, not the 1690 Hz
        // of a straight line.
        if (i % 4 == 0) body.Set(Glide(t, 0.0f, 1.6f, 3200.0f, 180.0f), 0.8f);
        const float rumble =
            body.Process(noise.Brown() * 0.6f + noise.White() * 0.4f) * Decay(t, seconds * 0.8f);
        // Sparse falling debris, thinning out as it settles.
        if (t >= nextCrackle && t < seconds * 0.7f) {
            crackleAge = 0.0f;
            // The gap grows with time: 0.01 to 0.05 s near the start, five times that at t = 1.
            nextCrackle = t + debris.Uniform(0.01f, 0.05f) * (1.0f + 4.0f * t);
        }
        // The filter runs on every sample, even between pieces, so its memory stays continuous and
        // only the envelope opens and shuts.
        const float bit =
            crackle.Process(debris.White()) * Decay(crackleAge, 0.004f) * 0.35f * Decay(t, seconds);
        crackleAge += 1.0f / kSampleRate;
        out[i] = crack * 0.8f + rumble * 1.6f + bit;
    }
    AddThump(out, 0.0f, 65.0f, 28.0f, 1.1f, 1.1f);
    Saturate(out, 2.0f);
    out = Reverb(out, 0.85f, 0.5f, 0.3f);
    FadeOut(out, 0.4f);
    Normalize(out, 0.95f);
    return out;
}

Buffer GrenadeThrow(float seconds) {
    Buffer out = Silence(seconds);
    AddClick(out, 0.0f, 3100.0f, 0.04f, 0.6f, 401);    // the pin
    AddClick(out, 0.07f, 2200.0f, 0.02f, 0.35f, 402);  // the lever flying off
    AddWhoosh(out, 0.15f, 0.32f, 500.0f, 1900.0f, 700.0f, 0.9f, 403);
    FadeOut(out, 0.02f);
    Normalize(out, 0.6f);
    return out;
}

Buffer MeleeSwing(float seconds) {
    Buffer out = Silence(seconds);
    AddWhoosh(out, 0.0f, seconds * 0.9f, 380.0f, 2400.0f, 700.0f, 1.0f, 501);
    // A brighter, quieter layer starts 0.03 s later. Both layers scale with the requested length.
    AddWhoosh(out, 0.03f, seconds * 0.6f, 1500.0f, 5000.0f, 2500.0f, 0.3f, 502);
    FadeOut(out, 0.02f);
    Normalize(out, 0.65f);
    return out;
}

// The four steps differ in heel pitch, scuff band and seed, so playing them in turn avoids an
// obvious repeat.
Buffer Footstep1(float seconds) {
    return Footstep(seconds, 80.0f, 1400.0f, 601);
}
Buffer Footstep2(float seconds) {
    return Footstep(seconds, 95.0f, 1800.0f, 602);
}
Buffer Footstep3(float seconds) {
    return Footstep(seconds, 72.0f, 1200.0f, 603);
}
Buffer Footstep4(float seconds) {
    return Footstep(seconds, 88.0f, 2200.0f, 604);
}

}  // namespace rv::stock
