#pragma once
#include <glm/vec4.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace rv {

class Visual;

// Tints for a pressable's target visual, multiplied into its colour.
struct StateTints {
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float tintScale = 1.0f;
};

enum class PressableTransition { None, ColorTint };

// The common ground of everything the player operates: the sensitive
// switch and the tint that shows it. A pressable responds only while it is
// sensitive itself, active, and every opacity group above it allows it.
class Pressable : public Component {
  public:
    bool sensitive = true;
    PressableTransition transition = PressableTransition::ColorTint;
    StateTints colors;
    // The visual the tint applies to; unset means the Visual on this object.
    Ref<Visual> targetVisual;

    bool IsSensitive() const;
    bool IsPressed() const { return m_pressed; }
    Visual* TargetVisual() const;
    // The tint for the current state (white without a transition).
    glm::vec4 CurrentTint() const;
    // The same, when the opacity groups above are already known to allow
    // interaction or not (the draw walk has them at hand).
    glm::vec4 TintWhen(bool groupsAllow) const;

    void OnDisabled() override { m_pressed = false; }

  protected:
    bool m_pressed = false;  // held down by a pointer that pressed it
};

}  // namespace rv
