/*
 * Steps a list of particles and refills it from a rate. Simulate ages and removes particles, moves
 * and fades the rest, and only then emits, so a new particle is first shown at its spawn point
 * with age 0. Play restarts the clock and the emission debt but leaves live particles alone;
 * bursts and the rate both go through Emit, which enforces the limits.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

namespace rv {

namespace {
// Past this many per frame the emission is a runaway setting, not an effect.
constexpr int kMaxEmitPerStep = 10000;

// std::clamp lets NaN through, so settings are filtered here before they reach a position or
// velocity.
float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
}  // namespace

void ParticleSystem::OnEnabled() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnAfterFrame() {
    Simulate(GetTime().delta);
}

void ParticleSystem::Play() {
    m_playing = true;
    m_playedFor = 0.0f;
    m_emitDebt = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    // Room is negative when maxParticles was lowered below the live count; the loop then spawns
    // nothing. With a limit of 500 and 495 alive, Emit(20) spawns 5.
    const int room = std::max(0, maxParticles) - static_cast<int>(m_particles.size());
    count = std::min({count, room, kMaxEmitPerStep});
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    Random& random = GetWorld().GetRandom();
    Particle p;
    p.position = Object().Position() + random.InUnitBall() * std::max(0.0f, Finite(radius, 0.0f));
    // A direction within the cone around +Y, then turned to the object's up.
    const float half = glm::radians(std::clamp(Finite(coneAngle, 0.0f), 0.0f, 180.0f));
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap
    // instead of crowding its axis. For a half angle of 60 degrees, a draw of 0.5 gives 1 - 0.5 *
    // 0.5 = 0.75.
    const float cosTheta = 1.0f - random.Fraction() * (1.0f - std::cos(half));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random.Between(0.0f, 6.2831853f);
    const glm::vec3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    p.velocity = Object().Rotation() * local * Finite(startSpeed, 0.0f);
    p.color = startColor;
    p.size = startSize;
    p.lifetime = std::max(0.0f, Finite(startLifetime, 0.0f));
    m_particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0.0f)) return;
    for (Particle& p : m_particles) p.age += dt;
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    for (Particle& p : m_particles) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float t = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
        p.color = startColor + (endColor - startColor) * t;
        p.size = startSize + (endSize - startSize) * t;
    }
    if (!m_playing) return;
    // Emit for the part of the step that lies within the duration.
    float emitting = dt;
    // With duration 1, 0.875 played and dt 0.25, only 0.125 s emits; at 20 per second that adds
    // 2.5 to the debt, of which 2 spawn now.
    if (!looping) emitting = std::clamp(duration - m_playedFor, 0.0f, dt);
    m_playedFor += dt;
    m_emitDebt += std::max(0.0f, Finite(emissionRate, 0.0f)) * emitting;
    const float whole = std::floor(std::min(m_emitDebt, static_cast<float>(kMaxEmitPerStep)));
    // Paid off before Emit applies maxParticles, so particles that find no room are dropped, not
    // postponed.
    m_emitDebt -= whole;
    if (m_emitDebt > 1.0f) m_emitDebt = 0.0f;  // clipped by the per-step cap
    Emit(static_cast<int>(whole));
    if (!looping && m_playedFor >= duration) m_playing = false;
}

}  // namespace rv
