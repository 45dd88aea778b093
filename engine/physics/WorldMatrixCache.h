#pragma once
#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>

namespace rv {

class SceneObject;

// World matrices of the objects met during one walk over the colliders, in
// which no object moves. The body parts of one character share most of their
// ancestors, so each ancestor's matrix is worked out once per walk instead of
// once per part below it. The results are exactly SceneObject::WorldMatrix's:
// the same products in the same order.
class WorldMatrixCache {
  public:
    // Forgets every matrix: objects may have moved since the last walk.
    void Clear() { ++m_generation; }
    glm::mat4 Of(const SceneObject& object);
    // The newest placement stamp of the object and its ancestors: above the
    // World's stamp count at an earlier time when anything among them has
    // moved since (SceneObject::PlacementStamp).
    uint64_t StampOf(const SceneObject& object);

  private:
    static constexpr size_t kSlots = 256;  // a power of two
    struct Slot {
        const SceneObject* object = nullptr;
        uint64_t generation = 0;
        glm::mat4 matrix{1.0f};
    };
    struct StampSlot {
        const SceneObject* object = nullptr;
        uint64_t generation = 0;
        uint64_t stamp = 0;
    };
    static size_t SlotOf(const SceneObject& object);
    glm::mat4 Ancestor(const SceneObject& object);
    uint64_t AncestorStamp(const SceneObject& object);

    std::array<Slot, kSlots> m_slots{};
    std::array<StampSlot, kSlots> m_stampSlots{};
    uint64_t m_generation = 1;
};

}  // namespace rv
