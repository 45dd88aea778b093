#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <random>

namespace rv {

// The shared uniform generator. Integer ranges are half-open ([a, b) never
// yields b), real ranges inclusive. Our own range mapping keeps draws
// identical on every standard library, so a seed replays a run exactly.
class Random {
  public:
    Random();  // unseeded: a fresh sequence every run
    explicit Random(uint64_t seed);

    void Seed(uint64_t seed);

    int Between(int minInclusive, int maxExclusive);  // returns min when max <= min
    float Between(float minInclusive, float maxInclusive);
    float Fraction();  // [0, 1]
    bool Chance(float probability) { return Fraction() <= probability; }
    glm::vec3 InUnitBall();

    template <class Container>
    auto& Pick(Container& c) {
        return c[static_cast<size_t>(Between(0, static_cast<int>(c.size())))];
    }

  private:
    uint64_t Next64();
    std::mt19937_64 m_engine;
};

}  // namespace rv
