#pragma once
#include "engine/runtime/Component.h"

namespace rv {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own widget to its layout size, as a scroll view's content grows
// with the rows its layout group holds. Keeps the anchors and placementPoint, so a
// content pivoted at its top grows downwards.
class FitToContent : public Component {
  public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace rv
