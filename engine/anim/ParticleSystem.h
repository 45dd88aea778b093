#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/runtime/Component.h"

namespace rv {

// One live particle, in world space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    float size = 1.0f;
    float age = 0.0f;       // seconds lived
    float lifetime = 1.0f;  // seconds it lives
};

// A particle effect simulated on the CPU in scaled time, drawn by the
// renderer as camera-facing billboards. Playing emits `burstCount` at once
// and then `emissionRate` per second, for `duration` seconds or for ever when
// looping. Stopping ends the emission; particles already out live on unless
// cleared. Particles start at the object's position inside a sphere of
// `radius`, moving at startSpeed in a random direction within `coneAngle`
// degrees of the object's up axis, and fade from startColor to endColor and
// from startSize to endSize over their lifetime. Draws use the world's shared
// generator, so a seeded world replays its effects exactly.
class ParticleSystem : public Component {
  public:
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float startSize = 0.2f;
    float endSize = 0.2f;
    float startSpeed = 2.0f;
    float startLifetime = 1.0f;
    float emissionRate = 10.0f;  // particles per second while playing
    int burstCount = 0;          // particles at the moment of Play
    float duration = 1.0f;       // seconds of emission, unless looping
    bool looping = true;
    bool playOnEnable = true;
    float radius = 0.0f;
    float coneAngle = 25.0f;
    glm::vec3 gravity{0.0f};  // acceleration, metres per second squared
    int maxParticles = 500;

    void Play();
    void Stop(bool clear = false);
    void Clear() { m_particles.clear(); }
    // Emits n particles at once (within maxParticles).
    void Emit(int count);
    // Emitting.
    bool IsPlaying() const { return m_playing; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return m_playing || !m_particles.empty(); }
    const std::vector<Particle>& Particles() const { return m_particles; }

    // Advances the simulation; the component does it after every frame.
    void Simulate(float dt);

    void OnEnabled() override;
    // A switched-off effect is gone, not paused.
    void OnDisabled() override { Stop(true); }
    void OnAfterFrame() override;

  private:
    void Spawn();

    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_playedFor = 0.0f;
    float m_emitDebt = 0.0f;  // fractions of a particle owed by the rate
};

}  // namespace rv
