#pragma once
#include "engine/ui/BoxLayout.h"

namespace rv {

// Children top to bottom.
class VBoxLayout : public BoxLayout {
  public:
    VBoxLayout() : BoxLayout(true) {}
};

}  // namespace rv
