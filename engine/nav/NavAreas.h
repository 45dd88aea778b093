#pragma once
#include <cstdint>

namespace rv {

// Navigation areas 0..15. A polygon of area a answers to the area-mask bit
// 1 << a: area 0, the plain walkable ground, is mask 1.
using NavAreaMask = uint32_t;
inline constexpr int kNavAreaCount = 16;
inline constexpr NavAreaMask kAllNavAreas = 0xFFFFFFFFu;
inline constexpr uint8_t kWalkableArea = 0;

}  // namespace rv
