#pragma once
#include "engine/runtime/LayerMask.h"

namespace rv {

// Whether queries see trigger volumes.
enum class TriggerHits { Ignore, Collide };

}  // namespace rv
