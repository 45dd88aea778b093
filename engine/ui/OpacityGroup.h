#pragma once
#include "engine/runtime/Component.h"

namespace rv {

// What the opacity groups above a widget allow, combined.
struct GroupState {
    float opacity = 1.0f;
    bool sensitive = true;      // pressables below respond to the player
    bool blocksPointer = true;  // widgets below can be hit at all

    // This state seen through one more group below it.
    GroupState Through(const class OpacityGroup& group) const;
};

// Opacity for a whole branch of widgets. Effective values multiply (opacity)
// and AND (the flags) down the hierarchy, unless a group ignores its parents.
// A non-sensitive group still catches presses on its widgets, so they do
// not fall through to what lies below; only blocksPointer = false lets them
// through.
class OpacityGroup : public Component {
  public:
    float opacity = 1.0f;
    bool sensitive = true;
    bool blocksPointer = true;
    bool ignoresOuterGroups = false;

    // The combined state of every enabled group at and above `object`.
    static GroupState Resolve(const SceneObject& object);
};

}  // namespace rv
