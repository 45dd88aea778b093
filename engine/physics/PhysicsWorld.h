#pragma once
#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Layers.h"
#include "engine/physics/RayHit.h"
#include "engine/runtime/Subsystem.h"

class btCollisionWorld;
class btDiscreteDynamicsWorld;

namespace rv {

class Collider;
class Joint;
class World;
class WorldMatrixCache;

// The physics world of one World, on Bullet. It steps at the World's fixed
// physics step in scaled time (so a paused game, time scale 0, does not step),
// and inside each step: object transforms -> bodies, one simulation step,
// dynamic bodies -> object transforms, then trigger enter events.
//
// Queries see colliders where their objects were at the start of the frame's
// first query or step; a component that moves objects and casts in the same
// frame calls SyncTransforms() between the two.
class PhysicsWorld : public Subsystem {
  public:
    static constexpr float kMaxCastDistance = 100000.0f;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The World's physics world, added if it has none. Call it at start-up or
    // from a scene builder, never from inside a subsystem's pass of a frame.
    static PhysicsWorld& Ensure(World& world);

    void SetGravity(const glm::vec3& gravity);
    glm::vec3 Gravity() const;

    // The layer collision matrix: which layers' bodies collide and touch
    // triggers. Casts ignore it and use their own mask.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    LayerMask CollisionMaskOf(int layer) const;

    // Nearest hit along the ray; direction need not be unit length.
    std::optional<RayHit> RayTest(const glm::vec3& origin, const glm::vec3& direction,
                                  float maxDistance = std::numeric_limits<float>::infinity(),
                                  LayerMask mask = kAllLayers, TriggerHits triggers = TriggerHits::Ignore);
    // Nearest hit of a sphere swept along the ray. Colliders the sphere
    // already overlaps at the origin are not reported.
    std::optional<RayHit> SphereSweep(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      LayerMask mask = kAllLayers,
                                      TriggerHits triggers = TriggerHits::Ignore);
    // Every collider that overlaps the sphere, in the order they entered the world.
    std::vector<Collider*> ContactTest(const glm::vec3& center, float radius, LayerMask mask = kAllLayers,
                                       TriggerHits triggers = TriggerHits::Ignore);

    void SyncTransforms();
    size_t ColliderCount() const { return m_colliders.size(); }
    int64_t StepCount() const { return m_stepCount; }

    void PhysicsStep(World& world, float stepSeconds) override;

    btDiscreteDynamicsWorld& Bullet();

  private:
    friend class Collider;
    friend class CharacterController;
    friend class Joint;
    struct Impl;
    // A trigger and a collider with a body inside it. Ordered by collider ids,
    // so events come in the same order on every run.
    struct Touch {
        uint64_t triggerId;
        uint64_t otherId;
        Collider* trigger;
        Collider* other;
        bool operator<(const Touch& o) const {
            return triggerId != o.triggerId ? triggerId < o.triggerId : otherId < o.otherId;
        }
        bool operator==(const Touch& o) const { return triggerId == o.triggerId && otherId == o.otherId; }
    };

    void Register(Collider& collider);
    // keepTouches: the collider is rebuilt in place and is still where it was.
    void Unregister(Collider& collider, bool keepTouches = false);
    void ForgetTouches(const Collider& collider);
    void AddJoint(Joint& joint);
    void ForgetJoint(Joint& joint);
    // A joint lives on two bodies: it goes before either leaves the world and
    // comes back once both are in it again.
    void DetachJointsOf(const void* rigidBody);
    void AttachJoints();
    void SyncIfStale();
    // The set of bodies kept out of the simulation (kinematic bodies that
    // touch nothing), when a query with `mask` must search it too; else null.
    btCollisionWorld* QueryOnlyWorld(LayerMask mask);
    // A moved body's bounds in its broadphase. stepNext: a simulation step
    // follows at once.
    void RefreshBounds(Collider& collider, bool stepNext);
    // stepNext: a simulation step follows at once.
    void SyncAll(bool stepNext = false);
    // Whether a step recomputes the bounds of every body (Bullet's default),
    // so a sync just before it need not.
    bool StepRefreshesAllBounds();
    void WriteBackDynamicBodies();
    void RaiseTriggerEvents();

    World& m_world;
    std::unique_ptr<Impl> m_impl;
    std::vector<Collider*> m_colliders;
    std::vector<Joint*> m_joints;
    // The joints a sync refreshes: all but those waiting for a body to enter
    // the simulation, which try again whenever one does.
    std::vector<Joint*> m_refreshedJoints;
    bool m_jointsChanged = true;
    std::array<LayerMask, kLayerCount> m_layerMasks;
    std::vector<Touch> m_touching;  // sorted
    std::vector<Touch> m_scratchTouches;
    std::vector<Collider*> m_scratchColliders;
    std::unique_ptr<WorldMatrixCache> m_matrices;
    LayerMask m_queryOnlyLayers = 0;  // every layer a query-only body has been on
    uint64_t m_nextId = 1;
    int64_t m_stepCount = 0;
    int64_t m_syncedFrame = -1;
};

}  // namespace rv
