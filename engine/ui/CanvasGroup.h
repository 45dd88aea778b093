#pragma once
#include "engine/runtime/Component.h"

namespace rv {

// What the opacity groups above a widget allow, combined.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;    // selectables below respond to the player
    bool blocksRaycasts = true;  // widgets below can be hit at all

    // This state seen through one more group below it.
    GroupState Through(const class CanvasGroup& group) const;
};

// Opacity for a whole branch of widgets. Effective values multiply (alpha)
// and AND (the flags) down the hierarchy, unless a group ignores its parents.
// A non-interactable group still catches presses on its widgets, so they do
// not fall through to what lies below; only blocksRaycasts = false lets them
// through.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined state of every enabled group at and above `object`.
    static GroupState Resolve(const SceneObject& object);
};

}  // namespace rv
