#pragma once
#include "engine/audio/Synth.h"

// Helpers shared by the stock sound recipes.
namespace rv::stock {

// Pads with silence or trims (with a short fade) to exactly `seconds`.
synth::Buffer Fit(synth::Buffer buffer, float seconds);

// A short metallic or plastic tick: noise through a resonance plus a ringing tone.
void AddClick(synth::Buffer& into, float at, float frequency, float decay, float gain, uint32_t seed);

// Air moving past: pink noise through a band that sweeps lo -> hi -> end,
// shaped by a sine-squared swell over `length` seconds.
void AddWhoosh(synth::Buffer& into, float at, float length, float lo, float hi, float end, float gain,
               uint32_t seed);

// A low sine thump whose pitch drops, as of something heavy landing.
void AddThump(synth::Buffer& into, float at, float fromHz, float toHz, float decay, float gain);

}  // namespace rv::stock
