#pragma once
#include <cstdint>
#include <glm/vec2.hpp>

namespace rv {

// Smooth value noise in [0, 1] for generated pictures. With a period the
// pattern repeats every `period` units, so textures tile without seams.
float ValueNoise(glm::vec2 p, uint32_t seed, int period = 0);
// Several octaves of value noise, each twice as fine and half as strong.
float FractalNoise(glm::vec2 p, uint32_t seed, int octaves = 4, int period = 0);
// A repeatable pseudo-random number in [0, 1) for an integer pair.
float Hash01(int x, int y, uint32_t seed);

}  // namespace rv
