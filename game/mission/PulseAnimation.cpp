#include "game/mission/PulseAnimation.h"

#include <cmath>

#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"

namespace game {

void PulseAnimation::OnEnabled() {
    m_restScale = Object().localScale;
    m_phase = 0.0f;
}

void PulseAnimation::OnFrame() {
    if (period <= 0.0f) return;
    // Unscaled time: the button keeps beating while the game is paused.
    m_phase = std::fmod(m_phase + GetTime().realDelta / period, 1.0f);
    const float beat = 0.5f - 0.5f * std::cos(m_phase * 6.2831853f);
    Object().localScale = m_restScale * (1.0f + amplitude * beat);
}

void PulseAnimation::OnDisabled() { Object().localScale = m_restScale; }

}  // namespace game
