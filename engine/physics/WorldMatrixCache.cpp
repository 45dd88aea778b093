/*
 * Of and Ancestor call each other up the parent chain until they meet a root or an ancestor cached
 * in this generation.
 */
#include "engine/physics/WorldMatrixCache.h"

#include "engine/runtime/SceneObject.h"

namespace rv {

glm::mat4 WorldMatrixCache::Of(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return parent ? Ancestor(*parent) * object.LocalMatrix() : object.LocalMatrix();
}

glm::mat4 WorldMatrixCache::Ancestor(const SceneObject& object) {
    const auto address = reinterpret_cast<uintptr_t>(&object);
    // The shift leaves the product's top 8 bits, 0 to 255, one value per slot.
    Slot& slot = m_slots[static_cast<size_t>((address >> 4) * 0x9E3779B97F4A7C15ull >> 56) & (kSlots - 1)];
    if (slot.generation == m_generation && slot.object == &object) return slot.matrix;
    const glm::mat4 matrix = Of(object);
    // Another ancestor may have taken the slot meanwhile; this one is newer.
    slot = {&object, m_generation, matrix};
    return matrix;
}

}  // namespace rv
