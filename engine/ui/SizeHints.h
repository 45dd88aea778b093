#pragma once
#include "engine/runtime/Component.h"

namespace rv {

// Sizes a layout group should give this widget. A negative value leaves the
// property to the widget itself (its own layout group, or its text).
// Flexible sizes share out the room left after every preferred size is met.
class SizeHints : public Component {
  public:
    bool outsideLayout = false;  // the groups above leave this widget where it is
    float minimumWidth = -1.0f;
    float minimumHeight = -1.0f;
    float widthHint = -1.0f;
    float heightHint = -1.0f;
    float widthStretch = -1.0f;
    float heightStretch = -1.0f;
};

}  // namespace rv
