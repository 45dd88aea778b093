#pragma once
#include "engine/runtime/Component.h"

namespace rv {

// Sizes a layout group should give this widget. A negative value leaves the
// property to the widget itself (its own layout group, or its text).
// Flexible sizes share out the room left after every preferred size is met.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;  // the groups above leave this widget where it is
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace rv
