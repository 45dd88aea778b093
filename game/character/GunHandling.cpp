/*
 * Turns shots and player motion into the gun's view kick, spread and first-person pose. Kick adds
 * one shot's impulse to the stored state; Update then fades that state by dt, eases the stance
 * weights toward what the player is doing, and sums them into one position and one rotation. The
 * getters return what the last calls left, so a frame's Update has to come before its pose is
 * read.
 */
#include "game/character/GunHandling.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace game {

namespace {
// Frame-rate independent approach: the fraction of the way covered in dt.
float Approach(float rate, float dt) {
    // At rate 28 and dt 1/60 this gives about 0.37. It does not exceed 1, so a long frame cannot
    // overshoot the target.
    return 1.0f - std::exp(-rate * dt);
}
}  // namespace

void GunHandling::Kick(float pitchDegrees, float sideDegrees, float bloomDegrees) {
    m_kickTarget.x += pitchDegrees;
    m_kickTarget.y += sideDegrees;
    m_bloom = std::min(maxBloom, m_bloom + bloomDegrees);
    m_modelKick = std::min(1.5f, m_modelKick + 0.6f + pitchDegrees * 0.15f);
}

void GunHandling::Update(float dt, const GunMotion& m) {
    if (dt <= 0.0f) return;
    // View kick: the view snaps toward the kick and the kick itself fades,
    // so a burst climbs and a pause settles the sights back.
    m_kick += (m_kickTarget - m_kick) * Approach(kickFollow, dt);
    m_kickTarget *= std::exp(-kickRecovery * dt);
    m_bloom = std::max(0.0f, m_bloom - bloomRecovery * dt);
    m_modelKick *= std::exp(-14.0f * dt);

    // Sway lags the look and springs back.
    const glm::vec2 lookRate = m.lookDelta / std::max(dt, 1e-3f);  // degrees per second
    // The clamp is reached at a turn of 375 degrees per second (0.03 / 0.00008).
    const glm::vec2 swayTarget = glm::clamp(-lookRate * 0.00008f, glm::vec2(-0.03f), glm::vec2(0.03f));
    m_sway += (swayTarget - m_sway) * Approach(10.0f, dt);

    const float speed = std::clamp(m.moveSpeed01, 0.0f, 1.5f);
    const float bobRate = m.sprinting ? 13.0f : (m.crouching ? 7.0f : 9.5f);
    // The phase stands still in the air, so the step cycle resumes where it stopped on landing.
    if (m.grounded) m_bobPhase += dt * bobRate * std::min(1.0f, speed * 1.4f + 0.0001f);
    const float bobTarget = m.grounded ? speed : 0.0f;
    m_bobAmount += (bobTarget - m_bobAmount) * Approach(8.0f, dt);

    // Aim and sprint shut each other out: with both held, both targets are 0 and the gun eases
    // back to the hip.
    m_aim += ((m.aiming && !m.sprinting && !m.reloading ? 1.0f : 0.0f) - m_aim) * Approach(14.0f, dt);
    m_sprint += ((m.sprinting && !m.aiming ? 1.0f : 0.0f) - m_sprint) * Approach(9.0f, dt);
    m_reload += ((m.reloading ? 1.0f : 0.0f) - m_reload) * Approach(10.0f, dt);

    const float bobScale = 1.0f - 0.8f * m_aim;
    const glm::vec3 bob(std::sin(m_bobPhase) * 0.012f * m_bobAmount * bobScale,
                        -std::abs(std::cos(m_bobPhase)) * 0.014f * m_bobAmount * bobScale, 0.0f);
    glm::vec3 p = glm::mix(hipPosition, aimPosition, m_aim);
    p += bob;
    p += glm::vec3(m_sway.x, m_sway.y, 0.0f) * (1.0f - 0.7f * m_aim);
    p += glm::vec3(0.03f, -0.06f, 0.03f) * m_sprint;
    p += glm::vec3(0.0f, -0.08f, 0.02f) * m_reload;
    p.z += m_modelKick * 0.045f;
    p.y -= (1.0f - std::clamp(m.raise, 0.0f, 1.0f)) * 0.32f;
    p.z -= m.melee * 0.22f;
    m_position = p;

    glm::vec3 e(0.0f);
    e.x = m_modelKick * 4.0f - (1.0f - m.raise) * 45.0f - m_sprint * 14.0f - m_reload * 18.0f;
    e.y = m_sprint * 28.0f + m.melee * -12.0f;
    e.z = m_reload * 24.0f + m_sway.x * 60.0f;
    m_euler = e;
}

}  // namespace game
