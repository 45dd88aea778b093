#pragma once
#include <cstdint>

namespace rv {

// Every object has a layer (0..31); a mask has one bit per layer. Physics
// groups and masks, camera culling masks and cast filters share these bits.
using LayerMask = uint32_t;

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;

constexpr LayerMask LayerBit(int layer) {
    return (layer >= 0 && layer < kLayerCount) ? (LayerMask{1} << layer) : LayerMask{0};
}

}  // namespace rv
