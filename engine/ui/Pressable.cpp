/*
 * Works out whether a pressable responds and which tint shows it, combining its own switch, its
 * active state and the opacity groups above it.
 */
#include "engine/ui/Pressable.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Visual.h"

namespace rv {

bool Pressable::IsSensitive() const {
    return sensitive && IsActive() && OpacityGroup::Resolve(Object()).sensitive;
}

Visual* Pressable::TargetVisual() const {
    if (Visual* g = targetVisual.Get()) return g;
    return Get<Visual>();
}

glm::vec4 Pressable::CurrentTint() const {
    return TintWhen(OpacityGroup::Resolve(Object()).sensitive);
}

glm::vec4 Pressable::TintWhen(bool groupsAllow) const {
    if (transition == PressableTransition::None) return glm::vec4(1.0f);
    glm::vec4 tint = colors.normalColor;
    // Disabled is tested before pressed, so a pressable still held when a group turns insensitive
    // shows the disabled tint.
    if (!(sensitive && groupsAllow && IsActive()))
        tint = colors.disabledColor;
    else if (m_pressed)
        tint = colors.pressedColor;
    return tint * colors.tintScale;
}

}  // namespace rv
