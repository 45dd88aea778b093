#pragma once
#include "engine/ui/BoxLayout.h"

namespace rv {

// Children left to right.
class HBoxLayout : public BoxLayout {
  public:
    HBoxLayout() : BoxLayout(false) {}
};

}  // namespace rv
