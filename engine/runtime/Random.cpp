/*
 * Maps the raw 64-bit output of one engine onto ranges, fractions and points. Each draw advances
 * that engine, so the order of calls is part of what a seed replays.
 */
#include "engine/runtime/Random.h"

namespace rv {

Random::Random() : m_engine(std::random_device{}() ^ (uint64_t{std::random_device{}()} << 32)) {}
Random::Random(uint64_t seed) : m_engine(seed) {}

void Random::Seed(uint64_t seed) {
    m_engine.seed(seed);
}

uint64_t Random::Next64() {
    return m_engine();
}

int Random::Between(int minInclusive, int maxExclusive) {
    // An empty range returns here without using up a draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Width computed in 64 bits: the span of two ints never overflows there.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // The largest multiple of span that fits; draws at or above it are repeated, so no remainder
    // is favoured. With span 10 the top six values are rejected.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t draw;
    do {
        draw = Next64();
    } while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

float Random::Fraction() {
    // 24 random bits over [0, 2^24] so both ends are reachable.
    const uint64_t bits = Next64() % ((1u << 24) + 1);
    return static_cast<float>(bits) / static_cast<float>(1u << 24);
}

float Random::Between(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Fraction();
}

// Draws from the enclosing cube until a point lands in the ball, about two tries on average, so
// the number of draws used varies.
glm::vec3 Random::InUnitBall() {
    for (;;) {
        glm::vec3 p{Between(-1.0f, 1.0f), Between(-1.0f, 1.0f), Between(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace rv
