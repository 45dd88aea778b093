/*
 * Decides whether a control responds and which tint it shows, from its own switch, its active
 * state and the opacity groups above it.
 */
#include "engine/ui/Selectable.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"

namespace rv {

bool Selectable::IsSensitive() const {
    return sensitive && IsActive() && OpacityGroup::Resolve(Object()).sensitive;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return Get<Graphic>();
}

glm::vec4 Selectable::CurrentTint() const {
    return TintWhen(OpacityGroup::Resolve(Object()).sensitive);
}

glm::vec4 Selectable::TintWhen(bool groupsAllow) const {
    if (transition == SelectableTransition::None) return glm::vec4(1.0f);
    glm::vec4 tint = colors.normalColor;
    // Checked before the press, so a control made insensitive while held shows the disabled tint.
    if (!(sensitive && groupsAllow && IsActive()))
        tint = colors.disabledColor;
    else if (m_pressed)
        tint = colors.pressedColor;
    // The multiplier scales alpha as well as colour.
    return tint * colors.colorMultiplier;
}

}  // namespace rv
