// Cries, grunts and radio call-outs, spoken by the formant voice.
#include <cmath>

#include "engine/audio/StockSoundKit.h"
#include "engine/audio/StockSounds.h"
#include "engine/audio/Voice.h"

namespace rv::stock {

using namespace synth;
namespace v = synth::vowel;

namespace {

// The last step of the voices here. The length is set first so that the fade falls on the real end
// of the clip, and the level last so that peak holds for the faded result.
Buffer Finish(Buffer voice, float seconds, float peak) {
    voice = Fit(std::move(voice), seconds);
    FadeOut(voice, 0.03f);
    Normalize(voice, peak);
    return voice;
}

// "... down", the shared end of every call-out: a closure, the d release,
// the "ow" glide and the final n. `p` is the speaker's pitch.
void AppendDown(std::vector<Phone>& phones, float p) {
    // Neither voice nor noise sounds here. This short gap is what makes the following burst heard
    // as a consonant.
    phones.push_back({0.045f, v::Burst, p, p, 0.0f});
    phones.push_back({0.02f, v::Burst, p, p, 0.0f, 0.7f});
    // From here each phone starts at the pitch where the one before ended, so the word falls
    // without steps: for p = 150 it goes 150, 142.5, 117, 105 Hz.
    phones.push_back({0.11f, v::A, p, p * 0.95f, 1.0f});
    phones.push_back({0.12f, v::U, p * 0.95f, p * 0.78f, 0.8f});
    phones.push_back({0.09f, v::Nasal, p * 0.78f, p * 0.7f, 0.45f, 0.0f, 1.0f});
}

}  // namespace

// The four death cries share a shape: a short rise in pitch, a long loud fall, then a weak,
// breathy tail. The phones here last 0.7 s in all, which leaves room in the 0.8 s clip.
Buffer EnemyDeath1(float seconds) {  // "aargh"
    // A fixed seed makes the cry come out the same on each run; the other voices have seeds of
    // their own, so their noise differs.
    Noise noise(701);
    const Buffer cry = Speak({{0.06f, v::A, 170, 195, 0.9f, 0.15f},
                              {0.34f, v::A, 195, 120, 1.0f},
                              {0.3f, v::Uh, 120, 80, 0.35f, 0.3f}},
                             {0.1f, 0.45f, 0.3f, 1.0f}, noise);
    return Finish(cry, seconds, 0.8f);
}

// Lower and shorter than the first cry, with phones of 0.55 s for a 0.65 s clip.
Buffer EnemyDeath2(float seconds) {  // "ugh-hh"
    Noise noise(702);
    const Buffer cry = Speak({{0.05f, v::Uh, 140, 165, 0.8f, 0.2f},
                              {0.24f, v::Uh, 165, 110, 1.0f},
                              {0.26f, v::Er, 110, 80, 0.3f, 0.5f}},
                             {0.12f, 0.55f, 0.0f, 0.94f}, noise);
    return Finish(cry, seconds, 0.8f);
}

Buffer EnemyDeath3(float seconds) {  // "ohhh"
    Noise noise(703);
    // The long middle phone drops from 235 to 150 Hz, and the pitches meet at the joins, so the
    // cry bends without breaking.
    const Buffer cry = Speak({{0.09f, v::O, 200, 235, 0.9f, 0.1f},
                              {0.42f, v::O, 235, 150, 1.0f},
                              {0.3f, v::U, 150, 90, 0.3f, 0.3f}},
                             {0.08f, 0.25f, 0.5f, 1.03f}, noise);
    return Finish(cry, seconds, 0.8f);
}

Buffer EnemyDeath4(float seconds) {  // a choked "eh-aah"
    Noise noise(704);
    // The vowel changes with each phone while the pitch stays joined, which is what makes it two
    // syllables in one breath.
    const Buffer cry = Speak({{0.07f, v::E, 180, 225, 1.0f, 0.1f},
                              {0.2f, v::Ae, 225, 160, 1.0f},
                              {0.22f, v::A, 160, 95, 0.3f, 0.45f}},
                             {0.15f, 0.65f, 0.2f, 0.97f}, noise);
    return Finish(cry, seconds, 0.8f);
}

Buffer EnemyDown1(float seconds) {  // "enemy down"
    Noise noise(711);
    // The phones are written as multiples of p, so changing this one number moves the whole
    // call-out to another speaker's pitch.
    const float p = 150.0f;
    std::vector<Phone> phones{{0.09f, v::E, p, p * 1.06f, 0.9f},
                              {0.05f, v::Nasal, p * 1.06f, p * 1.08f, 0.55f, 0.0f, 1.0f},
                              {0.06f, v::I, p * 1.08f, p * 1.1f, 0.9f},
                              {0.05f, v::Nasal, p * 1.1f, p * 1.08f, 0.55f, 0.0f, 1.0f},
                              {0.12f, v::Ee, p * 1.1f, p, 0.9f}};
    // The ending adds 0.385 s to the 0.37 s above, 0.755 s in all, and Finish brings that to the
    // clip's length.
    AppendDown(phones, p);
    // Levelling follows the radio effect, so the peak holds for what is finally heard.
    return Finish(Radio(Speak(phones, {0.06f, 0.0f, 0.15f, 1.0f}, noise), noise), seconds, 0.75f);
}

Buffer EnemyDown2(float seconds) {  // "target down"
    Noise noise(712);
    const float p = 118.0f;
    // Unvoiced bursts stand for the consonants: those with a noise value are releases, and those
    // without are the silent gaps before them.
    std::vector<Phone> phones{{0.02f, v::Burst, p, p, 0.0f, 0.8f},
                              {0.08f, v::A, p * 1.1f, p * 1.12f, 1.0f},
                              {0.07f, v::Er, p * 1.12f, p * 1.08f, 0.8f},
                              {0.03f, v::Burst, p, p, 0.0f},
                              {0.015f, v::Burst, p, p, 0.0f, 0.5f},
                              {0.07f, v::I, p * 1.05f, p, 0.85f},
                              {0.03f, v::Burst, p, p, 0.0f},
                              {0.02f, v::Burst, p, p, 0.0f, 0.8f}};
    AppendDown(phones, p);
    return Finish(Radio(Speak(phones, {0.07f, 0.1f, 0.1f, 0.92f}, noise), noise), seconds, 0.75f);
}

Buffer EnemyDown3(float seconds) {  // "tango down"
    Noise noise(713);
    const float p = 175.0f;
    // The same scheme at a higher pitch than the other two call-outs. The phones of "tango" take
    // 0.375 s before the shared ending.
    std::vector<Phone> phones{{0.02f, v::Burst, p, p, 0.0f, 0.8f},
                              {0.1f, v::Ae, p * 1.08f, p * 1.12f, 1.0f},
                              {0.06f, v::Nasal, p * 1.12f, p * 1.1f, 0.5f, 0.0f, 1.0f},
                              {0.03f, v::Burst, p, p, 0.0f},
                              {0.015f, v::Burst, p, p, 0.0f, 0.5f},
                              {0.09f, v::O, p * 1.05f, p, 0.9f},
                              {0.06f, v::U, p, p * 0.95f, 0.7f}};
    AppendDown(phones, p);
    return Finish(Radio(Speak(phones, {0.05f, 0.0f, 0.2f, 1.06f}, noise), noise), seconds, 0.75f);
}

Buffer PlayerHurt(float seconds) {  // "uh!"
    Noise noise(721);
    Buffer out = Speak({{0.03f, v::Uh, 210, 225, 0.5f, 0.3f},
                        {0.12f, v::Uh, 225, 170, 1.0f},
                        {0.12f, v::Uh, 170, 130, 0.3f, 0.4f}},
                       {0.12f, 0.3f, 0.0f, 1.0f}, noise);
    // Fitted before the thump is added, because AddThump cannot write past the end of the buffer.
    out = Fit(std::move(out), seconds);
    AddThump(out, 0.0f, 140.0f, 70.0f, 0.07f, 0.5f);
    return Finish(out, seconds, 0.75f);
}

Buffer PlayerDeath(float seconds) {  // a long falling "aaahhh"
    Noise noise(722);
    Buffer out = Speak({{0.06f, v::A, 195, 205, 0.6f, 0.3f},
                        {0.5f, v::A, 205, 140, 1.0f},
                        {0.4f, v::O, 140, 82, 0.5f, 0.3f},
                        {0.2f, v::Uh, 82, 70, 0.1f, 0.4f}},
                       {0.1f, 0.35f, 0.4f, 1.0f}, noise);
    // The phones last 1.16 s, so fitting to 1.3 s first adds silence for the reverb to ring into.
    // Finish then fits again, whatever length the reverb returns.
    out = Fit(std::move(out), seconds);
    out = Reverb(out, 0.4f, 0.6f, 0.12f);
    return Finish(out, seconds, 0.8f);
}

Buffer PlayerDrown(float seconds) {  // a muffled groan through water, and bubbles
    Noise noise(723);
    Buffer out = Speak(
        {{0.1f, v::Uh, 160, 150, 0.7f, 0.2f}, {0.6f, v::U, 150, 95, 1.0f}, {0.3f, v::U, 95, 80, 0.3f, 0.3f}},
        {0.1f, 0.5f, 0.6f, 0.9f}, noise);
    out = Fit(std::move(out), seconds);
    OnePole underwater(550.0f);
    // Only the groan is muffled, as the bubbles are mixed in afterwards and stay clear. The factor
    // makes up for some of the level the filter takes away.
    for (float& s : out) s = underwater.Process(s) * 1.5f;
    // A generator of its own keeps the bubble pattern independent of the noise used for the voice.
    Noise bubbles(724);
    float at = 0.05f;
    // The last bubble starts more than 0.06 s before the end and lasts at most 0.04 s, so none is
    // cut off.
    while (at < seconds - 0.06f) {
        const float length = bubbles.Uniform(0.015f, 0.04f);
        const float from = bubbles.Uniform(250.0f, 500.0f);
        Oscillator pop(Wave::Sine);
        const size_t start = SamplesFor(at);
        const size_t n = SamplesFor(length);
        for (size_t i = 0; i < n && start + i < out.size(); ++i) {
            const float t = TimeOf(i);
            // The pitch triples over the bubble's life, for example from 300 to 900 Hz, which
            // gives the rising blip.
            out[start + i] += pop.Next(Glide(t, 0.0f, length, from, from * 3.0f)) * Decay(t, length) * 0.35f;
        }
        // Counted from the start of this bubble, not its end, so a step shorter than its length
        // makes two overlap. The step is at least 0.02 s, so the loop ends.
        at += bubbles.Uniform(0.02f, 0.09f);
    }
    return Finish(out, seconds, 0.75f);
}

}  // namespace rv::stock
