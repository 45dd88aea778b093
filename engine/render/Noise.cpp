/*
 * Makes repeatable noise without tables or stored state: Hash01 gives each lattice point a fixed
 * value, ValueNoise blends the four around a position, and FractalNoise sums octaves of that.
 */
#include "engine/render/Noise.h"

#include <cmath>

namespace rv {

float Hash01(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps 24 bits, which a float holds exactly, so the largest result stays just below 1.
    return static_cast<float>(h & 0xffffffu) / 16777216.0f;
}

float ValueNoise(glm::vec2 p, uint32_t seed, int period) {
    // Floor, not truncation, keeps cells even below zero: -0.25 lies in cell -1 at 0.75.
    const float fx = std::floor(p.x), fy = std::floor(p.y);
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    int x1 = x0 + 1, y1 = y0 + 1;
    if (period > 0) {
        // The second modulo handles negatives: with period 4, -1 becomes 3.
        const auto wrap = [period](int v) { return ((v % period) + period) % period; };
        x0 = wrap(x0);
        x1 = wrap(x1);
        y0 = wrap(y0);
        y1 = wrap(y1);
    }
    const float tx = p.x - fx, ty = p.y - fy;
    const float sx = tx * tx * (3.0f - 2.0f * tx), sy = ty * ty * (3.0f - 2.0f * ty);
    const float a = Hash01(x0, y0, seed), b = Hash01(x1, y0, seed);
    const float c = Hash01(x0, y1, seed), d = Hash01(x1, y1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float FractalNoise(glm::vec2 p, uint32_t seed, int octaves, int period) {
    float sum = 0.0f, amplitude = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(p, seed + static_cast<uint32_t>(i) * 101u, period) * amplitude;
        total += amplitude;
        amplitude *= 0.5f;
        p *= 2.0f;
        // Doubles along with p, so every octave still repeats over the original period. Dividing
        // by total needs at least one octave.
        if (period > 0) period *= 2;
    }
    return sum / total;
}

}  // namespace rv
