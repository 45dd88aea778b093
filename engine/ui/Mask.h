#pragma once
#include "engine/runtime/Component.h"

namespace rv {

// Clips everything below its object to its rectangle, as the viewport of a
// scroll view does. The mask's own image is drawn unless showMaskGraphic is
// off; it still catches presses either way.
class Mask : public Component {
  public:
    bool showMaskGraphic = true;
};

}  // namespace rv
