#include "engine/ui/Selectable.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace rv {

bool Selectable::IsInteractable() const {
    return interactable && IsActive() && CanvasGroup::Resolve(Object()).interactable;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return Get<Graphic>();
}

glm::vec4 Selectable::CurrentTint() const {
    return TintWhen(CanvasGroup::Resolve(Object()).interactable);
}

glm::vec4 Selectable::TintWhen(bool groupsAllow) const {
    if (transition == SelectableTransition::None) return glm::vec4(1.0f);
    glm::vec4 tint = colors.normalColor;
    if (!(interactable && groupsAllow && IsActive()))
        tint = colors.disabledColor;
    else if (m_pressed)
        tint = colors.pressedColor;
    return tint * colors.colorMultiplier;
}

}  // namespace rv
