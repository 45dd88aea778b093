#pragma once
#include "engine/runtime/Component.h"

namespace rv {

// Clips everything below its object to its rectangle, as the viewport of a
// scroll view does. The clip area's own image is drawn unless showClipPicture is
// off; it still catches presses either way.
class ClipArea : public Component {
  public:
    bool showClipPicture = true;
};

}  // namespace rv
