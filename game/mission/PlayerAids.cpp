/*
 * Eases the super power's refill towards its target and readies the power on arrival.
 */
#include "game/mission/PlayerAids.h"

#include <cmath>

#include "engine/runtime/DampedApproach.h"
#include "game/core/MissionRecords.h"

namespace game {

bool PlayerAids::AdvanceRefill(float from, float delta) {
    const float smoothing = m_power ? m_power->timeRefill : 0.0f;
    m_refillValue = rv::DampedApproach(from, m_refillTarget, m_refillVelocity, smoothing, delta);
    // Damping only creeps towards the target, so 0.96 of 1.0 counts as full.
    if (!(std::fabs(m_refillValue - m_refillTarget) < 0.05f)) return false;
    m_refilling = false;
    m_powerReady = true;
    return true;
}

}  // namespace game
