#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/physics/Layers.h"
#include "engine/runtime/Component.h"

namespace rv {

class PhysicsWorld;
class RigidBody;
class WorldMatrixCache;
struct ColliderShape;

// How the physics world treats a collider's body.
enum class BodyKind {
    Static,     // placed by its object; moving it teleports it
    Kinematic,  // moved by its object or a controller; pushes dynamic bodies
    Dynamic,    // moved by the simulation; writes its object's transform
};

// The base of every collider component. A collider is in the physics world
// while it is enabled and its object is on; it follows its object's transform,
// layer (the body's group bit) and scale.
//
// A trigger collider does not block anything: when a collider with a body
// (a RigidBody, kinematic or not, or a CharacterController) starts to overlap
// it, every component of the trigger's object hears OnColliderEntered with the
// entering collider, and every component of the entering collider's object
// hears it with the trigger (its isTrigger is true). Two colliders without a
// body never raise the event, so map geometry touching a volume stays silent.
//
// Fields may be changed at any time; the physics world picks the change up at
// its next step or query.
class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    glm::vec3 center{0.0f};  // the shape's offset from the object's origin, in local units

    // The RigidBody that moves this collider, if any.
    RigidBody* AttachedRigidBody() const;
    BodyKind Kind() const;
    bool IsInWorld() const { return m_world != nullptr; }
    // World-space bounds of the shape while it is in the world.
    bool WorldBounds(glm::vec3& min, glm::vec3& max) const;
    // Unique per physics world, in the order colliders first entered it.
    uint64_t Id() const { return m_id; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  protected:
    // A shape's own fields as bits, so any change (even to or from NaN) is seen.
    using ShapeSignature = std::array<uint64_t, 4>;
    static uint64_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

    // The shape at the given world scale; null when the collider cannot make
    // one (for example an empty mesh).
    virtual std::unique_ptr<ColliderShape> CreateShape(const glm::vec3& worldScale) const = 0;
    // The shape's own fields; a change rebuilds the shape.
    virtual ShapeSignature Signature() const = 0;
    virtual bool IsController() const { return false; }
    virtual bool CanBeDynamic() const { return true; }

    // Puts the collider back into the world with its current settings.
    void Rebuild();
    PhysicsWorld* Physics() const { return m_world; }

  private:
    friend class PhysicsWorld;
    friend class RigidBody;
    friend class CharacterController;
    struct Body;

    BodyKind ResolveKind() const;
    void Build();
    void Release();
    // Object -> body; returns false when the collider must be rebuilt. With
    // stepNext the step that follows refreshes the body's bounds itself.
    bool SyncFromObject(WorldMatrixCache& matrices, bool stepNext);
    // Body -> object, for dynamic bodies after a step.
    void WriteToObject();
    void SetBodyPlacement(const glm::vec3& position, const glm::quat& rotation);

    std::unique_ptr<Body> m_body;
    PhysicsWorld* m_world = nullptr;
    uint64_t m_id = 0;
    size_t m_slot = 0;  // index in the physics world's collider list
    bool m_warned = false;
};

}  // namespace rv
