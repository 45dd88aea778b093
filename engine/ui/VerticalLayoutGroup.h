#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace rv {

// Children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace rv
