#pragma once
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"

namespace game {

// Makes its object throb while enabled, as the medical-kit button does when
// health runs low; disabled, it puts the object's scale back.
class PulseAnimation : public rv::Component {
public:
    float period = 0.6f;     // seconds per beat
    float amplitude = 0.12f; // fraction of the size added at the peak

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    glm::vec3 m_restScale{1.0f};
    float m_phase = 0.0f;
};

}  // namespace game
