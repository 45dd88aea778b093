#pragma once
#include <cstdint>
#include <initializer_list>

#include "engine/runtime/LayerMask.h"

namespace rv {

// Drawing layers: every object has a layer (0..31) and every camera a culling
// mask with one bit per layer; a camera draws an object when its mask has
// the bit of the object's layer.
namespace layers {
// Where objects start: the world that is drawn, shot and walked on.
constexpr int kWorld = 0;
// Canvases placed in the world (name plates, health bars), left out of the
// cameras that draw them as labels.
constexpr int kWorldWidgets = 5;
// The first-person weapon and arms, drawn by their own camera over the world.
constexpr int kFirstPerson = 9;
}  // namespace layers

constexpr uint32_t kEveryLayer = kAllLayers;

constexpr uint32_t LayerMaskOf(std::initializer_list<int> layerList) {
    uint32_t mask = 0;
    for (int l : layerList) mask |= LayerBit(l);
    return mask;
}

constexpr bool MaskHasLayer(uint32_t mask, int layer) {
    return (mask & LayerBit(layer)) != 0;
}

}  // namespace rv
