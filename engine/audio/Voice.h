#pragma once
#include <vector>

#include "engine/audio/Synth.h"

// A tiny formant voice: a glottal buzz shaped by three vocal-tract resonances,
// enough for grunts, cries and short radio call-outs.
namespace rv::synth {

struct Formants {
    float f1, f2, f3;  // Hz
};

// Average adult formants of the vowels the stock voices use.
namespace vowel {
inline constexpr Formants A{730, 1090, 2440};   // "father"
inline constexpr Formants Ae{660, 1720, 2410};  // "cat"
inline constexpr Formants E{530, 1840, 2480};   // "bed"
inline constexpr Formants I{390, 1990, 2550};   // "bit"
inline constexpr Formants Ee{270, 2290, 3010};  // "beet"
inline constexpr Formants O{570, 840, 2410};    // "law"
inline constexpr Formants U{300, 870, 2240};    // "boot"
inline constexpr Formants Uh{640, 1190, 2390};  // "but"
inline constexpr Formants Er{490, 1350, 1690};  // "bird"
inline constexpr Formants Nasal{280, 1300, 2300};
inline constexpr Formants Burst{1500, 3000, 4200};  // t, d, k releases
}  // namespace vowel

// One stretch of speech. Formants, pitch and loudness glide from the end of
// the previous phone, so syllables join up instead of clicking.
struct Phone {
    float seconds;
    Formants formants;
    float pitchStart;    // Hz at the phone's start
    float pitchEnd;      // Hz at its end
    float loudness;      // voiced level, 0..1
    float hiss = 0.0f;   // noise through the same resonances (breath, bursts)
    float nasal = 0.0f;  // 0..1: closes the mouth, leaving the low hum of m and n
};

struct VoiceStyle {
    float breathiness = 0.08f;  // noise mixed into the buzz
    float roughness = 0.0f;     // 0..1 creak (amplitude flutter), for pain and effort
    float vibrato = 0.0f;       // semitones of slow wobble
    float tract = 1.0f;         // formant scale: above 1 sounds smaller, below larger
};

Buffer Speak(const std::vector<Phone>& phones, const VoiceStyle& style, Noise& noise);

// Band-limits and drives a voice so it sounds as if heard over a radio,
// with the squelch of the key going down and up.
Buffer Radio(const Buffer& voice, Noise& noise);

}  // namespace rv::synth
