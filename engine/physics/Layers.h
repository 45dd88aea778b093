#pragma once
#include <cstdint>

namespace rv {

// A layer mask has one bit per scene-object layer (0..31); the same bits are
// the group and mask of every body in the physics world.
using LayerMask = uint32_t;

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;

constexpr LayerMask LayerBit(int layer) {
    return (layer >= 0 && layer < kLayerCount) ? (LayerMask{1} << layer) : LayerMask{0};
}

// Whether queries see trigger volumes.
enum class TriggerHits { Ignore, Collide };

}  // namespace rv
