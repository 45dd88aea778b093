/*
 * Works out world matrices and newest placement stamps by recursing up the parent chain, keeping
 * ancestors' results in two direct-mapped tables where an entry counts only if its generation and
 * object both match.
 */
#include "engine/physics/WorldMatrixCache.h"

#include <algorithm>

#include "engine/runtime/SceneObject.h"

namespace rv {

glm::mat4 WorldMatrixCache::Of(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    // Ancestors are stored but the object asked for is not, so a leaf takes no slot from a shared
    // parent.
    return parent ? Ancestor(*parent) * object.LocalMatrix() : object.LocalMatrix();
}

size_t WorldMatrixCache::SlotOf(const SceneObject& object) {
    const auto address = reinterpret_cast<uintptr_t>(&object);
    // The product's top byte is already 0 to 255, so more than 256 slots would need a smaller
    // shift.
    return static_cast<size_t>((address >> 4) * 0x9E3779B97F4A7C15ull >> 56) & (kSlots - 1);
}

uint64_t WorldMatrixCache::StampOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    const uint64_t own = object.PlacementStamp();
    return parent ? std::max(own, AncestorStamp(*parent)) : own;
}

uint64_t WorldMatrixCache::AncestorStamp(const SceneObject& object) {
    StampSlot& slot = m_stampSlots[SlotOf(object)];
    if (slot.generation == m_generation && slot.object == &object) return slot.stamp;
    const uint64_t stamp = StampOf(object);
    slot = {&object, m_generation, stamp};
    return stamp;
}

glm::mat4 WorldMatrixCache::Ancestor(const SceneObject& object) {
    Slot& slot = m_slots[SlotOf(object)];
    if (slot.generation == m_generation && slot.object == &object) return slot.matrix;
    const glm::mat4 matrix = Of(object);
    // Another ancestor may have taken the slot meanwhile; this one is newer.
    slot = {&object, m_generation, matrix};
    return matrix;
}

}  // namespace rv
