/*
 * Builds an object carrying a label and this component, then animates the label each frame from
 * its age until the object destroys itself.
 */
#include "engine/render/FloatingText.h"

#include <algorithm>

#include "engine/render/WorldSpaceLabel.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

namespace rv {

SceneObject& FloatingText::Spawn(World& world, const glm::vec3& position, std::string text, glm::vec4 colour,
                                 float fontSize) {
    SceneObject& o = world.CreateObject("FloatingText");
    o.SetPosition(position);
    auto& label = o.Add<WorldSpaceLabel>();
    label.text = std::move(text);
    label.textColour = colour;
    label.fontSize = fontSize;
    o.Add<FloatingText>();
    return o;
}

// The label's size is taken once, as the frame step overwrites fontSize and must scale from a
// fixed base.
void FloatingText::OnFirstFrame() {
    if (auto* label = Get<WorldSpaceLabel>()) m_baseSize = label->fontSize;
}

void FloatingText::OnFrame() {
    const float dt = GetTime().delta;
    m_age += dt;
    Object().localPosition.y += riseSpeed * dt;
    if (auto* label = Get<WorldSpaceLabel>()) {
        const float t = std::clamp(m_age / std::max(lifetime, 1e-3f), 0.0f, 1.0f);
        const float pop = std::max(0.0f, 1.0f - t * 6.0f);  // the first sixth of its life
        // With popScale 1.6, the size factor starts at 1.6, is 1.3 at t = 1/12 and stays 1 from t
        // = 1/6.
        label->fontSize = m_baseSize * (1.0f + (popScale - 1.0f) * pop);
        // Fully opaque until 60% of the lifetime, then a linear fade: t = 0.8 gives 0.5.
        label->opacity = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
    }
    if (m_age >= lifetime) Object().Destroy();
}

}  // namespace rv
