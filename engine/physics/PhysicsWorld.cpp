#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/Joint.h"
#include "engine/physics/WorldMatrixCache.h"
#include "engine/runtime/World.h"

namespace rv {

namespace {

bool IsTrigger(const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Never moves at all. Bullet marks a massless rigid body static even when it is
// kinematic, so the kinematic flag decides.
bool IsFixed(const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_KINEMATIC_OBJECT) == 0 && o->isStaticObject();
}

// Which pairs the broadphase keeps: the layer matrix first, then only the pairs
// that can do something. Bodies that both never move by the simulation cannot
// push each other, and a trigger only hears colliders that carry a body.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const auto* c0 = static_cast<const Collider*>(o0->getUserPointer());
        const auto* c1 = static_cast<const Collider*>(o1->getUserPointer());
        if (!c0 || !c1) return true;
        if (&c0->Object() == &c1->Object()) return false;
        const bool t0 = IsTrigger(o0), t1 = IsTrigger(o1);
        if (t0 && t1) return false;
        if (t0 || t1) return !(IsFixed(o0) && IsFixed(o1));
        return !o0->isStaticOrKinematicObject() || !o1->isStaticOrKinematicObject();
    }
};

}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    // Bodies that only answer queries: no pairs are ever looked for among
    // them, so a moved one costs only its place in the tree.
    btNullPairCache noPairs;
    btDbvtBroadphase queryOnlyBroadphase{&noPairs};
    btCollisionDispatcher queryOnlyDispatcher{&configuration};
    btCollisionWorld queryOnly{&queryOnlyDispatcher, &queryOnlyBroadphase, &configuration};

    Impl() {
        queryOnlyBroadphase.m_deferedcollide = true;
        // A moving limb's box in the tree reaches half its size ahead, so it
        // is put back in the tree every few steps, not every one; a query
        // still meets the limb's exact shape.
        queryOnlyBroadphase.setVelocityPrediction(1.0f);
        // Kinematic capsules touching static triggers are pairs we want; Bullet
        // would print a warning the first time it sees one.
        dispatcher.setDispatcherFlags(dispatcher.getDispatcherFlags() |
                                      btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setGravity(btVector3(0, -9.81f, 0));
    }
};

PhysicsWorld::PhysicsWorld(World& world)
    : m_world(world), m_impl(std::make_unique<Impl>()), m_matrices(std::make_unique<WorldMatrixCache>()) {
    m_layerMasks.fill(kAllLayers);
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders and joints outliving their physics world (the World tears its
    // scenes down first, so only in odd set-ups) are left out of any world.
    for (Joint* j : m_joints) {
        j->Detach();
        j->m_physics = nullptr;
    }
    m_joints.clear();
    while (!m_colliders.empty()) {
        Collider* c = m_colliders.back();
        Unregister(*c);
        c->m_body.reset();
    }
}

PhysicsWorld& PhysicsWorld::Ensure(World& world) {
    if (PhysicsWorld* existing = world.GetSubsystem<PhysicsWorld>()) return *existing;
    return world.AddSubsystem(std::make_unique<PhysicsWorld>(world));
}

btDiscreteDynamicsWorld& PhysicsWorld::Bullet() {
    return m_impl->world;
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    m_impl->world.setGravity(ToBt(gravity));
}
glm::vec3 PhysicsWorld::Gravity() const {
    return ToGlm(m_impl->world.getGravity());
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    auto set = [&](int row, int column) {
        if (collide)
            m_layerMasks[static_cast<size_t>(row)] |= LayerBit(column);
        else
            m_layerMasks[static_cast<size_t>(row)] &= ~LayerBit(column);
    };
    set(a, b);
    set(b, a);
    // Bodies carry their masks into the broadphase, so the two layers' bodies re-enter it.
    std::vector<Collider*> affected;
    for (Collider* c : m_colliders)
        if (c->m_body->layer == a || c->m_body->layer == b) affected.push_back(c);
    for (Collider* c : affected) c->Rebuild();
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return (CollisionMaskOf(a) & LayerBit(b)) != 0;
}

LayerMask PhysicsWorld::CollisionMaskOf(int layer) const {
    return (layer >= 0 && layer < kLayerCount) ? m_layerMasks[static_cast<size_t>(layer)] : LayerMask{0};
}

void PhysicsWorld::Register(Collider& c) {
    c.m_world = this;
    if (c.m_id == 0) c.m_id = m_nextId++;
    c.m_slot = m_colliders.size();
    m_colliders.push_back(&c);
    const int group = static_cast<int>(LayerBit(c.m_body->layer));
    const int mask = static_cast<int>(CollisionMaskOf(c.m_body->layer));
    if (c.m_body->queryOnly) {
        m_queryOnlyLayers |= LayerBit(c.m_body->layer);
        m_impl->queryOnly.addCollisionObject(c.m_body->object.get(), group, mask);
    } else if (c.m_body->rigid) {
        m_impl->world.addRigidBody(c.m_body->rigid, group, mask);
        AttachJoints();
    } else {
        m_impl->world.addCollisionObject(c.m_body->object.get(), group, mask);
    }
}

void PhysicsWorld::Unregister(Collider& c, bool keepTouches) {
    if (c.m_world != this) return;
    if (c.m_body->queryOnly) {
        m_impl->queryOnly.removeCollisionObject(c.m_body->object.get());
    } else if (c.m_body->rigid) {
        DetachJointsOf(c.m_body->rigid);
        m_impl->world.removeRigidBody(c.m_body->rigid);
    } else {
        m_impl->world.removeCollisionObject(c.m_body->object.get());
    }
    const size_t slot = c.m_slot;
    if (slot < m_colliders.size() && m_colliders[slot] == &c) {
        m_colliders[slot] = m_colliders.back();
        m_colliders[slot]->m_slot = slot;
        m_colliders.pop_back();
    }
    if (!keepTouches) ForgetTouches(c);
    c.m_world = nullptr;
}

void PhysicsWorld::ForgetTouches(const Collider& c) {
    const uint64_t id = c.m_id;
    std::erase_if(m_touching, [id](const Touch& t) { return t.triggerId == id || t.otherId == id; });
}

void PhysicsWorld::AddJoint(Joint& joint) {
    if (joint.m_physics == this) return;
    joint.m_physics = this;
    m_joints.push_back(&joint);
    m_jointsChanged = true;
}

void PhysicsWorld::ForgetJoint(Joint& joint) {
    joint.Detach();
    std::erase(m_joints, &joint);
    std::erase(m_refreshedJoints, &joint);
    m_jointsChanged = true;
    joint.m_physics = nullptr;
}

void PhysicsWorld::DetachJointsOf(const void* rigidBody) {
    for (Joint* j : m_joints)
        if (j->Uses(rigidBody)) j->Detach();
}

void PhysicsWorld::AttachJoints() {
    // Attaching may rebuild a body, which attaches joints again: walk by index.
    for (size_t i = 0; i < m_joints.size(); ++i) m_joints[i]->Attach();
    m_jointsChanged = true;
}

bool PhysicsWorld::StepRefreshesAllBounds() {
    return m_impl->world.getForceUpdateAllAabbs();
}

btCollisionWorld* PhysicsWorld::QueryOnlyWorld(LayerMask mask) {
    return (mask & m_queryOnlyLayers) != 0 ? &m_impl->queryOnly : nullptr;
}

void PhysicsWorld::RefreshBounds(Collider& c, bool stepNext) {
    btCollisionObject* object = c.m_body->object.get();
    if (c.m_body->queryOnly)
        m_impl->queryOnly.updateSingleAabb(object);
    else if (!stepNext || !StepRefreshesAllBounds())
        m_impl->world.updateSingleAabb(object);
}

void PhysicsWorld::SyncAll(bool stepNext) {
    m_syncedFrame = m_world.GetTime().frameCount;
    std::vector<Collider*>& stale = m_scratchColliders;
    stale.clear();
    m_matrices->Clear();
    // Bound by memory, not arithmetic: the colliders, their objects and
    // bodies lie all over the heap, so the walk asks for them a few ahead.
    const size_t count = m_colliders.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 8 < count) __builtin_prefetch(m_colliders[i + 8]);
        if (i + 4 < count) {
            const Collider& ahead = *m_colliders[i + 4];
            const auto* object = reinterpret_cast<const char*>(&ahead.Object());
            __builtin_prefetch(object);
            __builtin_prefetch(object + 64);
            __builtin_prefetch(ahead.m_body.get());
        }
        Collider* c = m_colliders[i];
        if (!c->SyncFromObject(*m_matrices, stepNext)) stale.push_back(c);
    }
    // Rebuilding reorders the collider list, so it waits until the walk is done.
    for (size_t i = 0; i < stale.size(); ++i) stale[i]->Rebuild();
    if (m_jointsChanged) {
        m_jointsChanged = false;
        m_refreshedJoints.clear();
        for (Joint* j : m_joints)
            if (!j->m_waiting) m_refreshedJoints.push_back(j);
    }
    // Refreshing may attach joints (and so change the list): walk by index.
    for (size_t i = 0; i < m_refreshedJoints.size(); ++i) {
        Joint* j = m_refreshedJoints[i];
        j->Refresh();
        if (j->m_waiting) m_jointsChanged = true;
    }
}

void PhysicsWorld::SyncIfStale() {
    if (m_syncedFrame != m_world.GetTime().frameCount) SyncAll();
}

void PhysicsWorld::SyncTransforms() {
    SyncAll();
}

void PhysicsWorld::PhysicsStep(World& world, float stepSeconds) {
    if (!(stepSeconds > 0.0f)) return;
    SyncAll(/*stepNext=*/true);
    m_impl->world.stepSimulation(stepSeconds, 0, stepSeconds);
    ++m_stepCount;
    WriteBackDynamicBodies();
    m_syncedFrame = world.GetTime().frameCount;
    RaiseTriggerEvents();
}

void PhysicsWorld::WriteBackDynamicBodies() {
    std::vector<Collider*>& moved = m_scratchColliders;
    moved.clear();
    for (Collider* c : m_colliders)
        if (c->m_body->kind == BodyKind::Dynamic && c->m_body->object->isActive()) moved.push_back(c);
    // Parents first: writing a child's world placement before its parent moves
    // would leave the child where the parent's old placement put it.
    auto depth = [](const Collider* c) {
        int d = 0;
        for (const SceneObject* o = c->Object().Parent(); o; o = o->Parent()) ++d;
        return d;
    };
    std::stable_sort(moved.begin(), moved.end(),
                     [&](const Collider* a, const Collider* b) { return depth(a) < depth(b); });
    for (Collider* c : moved) c->WriteToObject();
}

void PhysicsWorld::RaiseTriggerEvents() {
    std::vector<Touch>& now = m_scratchTouches;
    now.clear();
    btCollisionDispatcher& dispatcher = m_impl->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        const bool ta = IsTrigger(a);
        if (!ta && !IsTrigger(b)) continue;
        bool overlapping = false;
        for (int j = 0; j < manifold->getNumContacts() && !overlapping; ++j)
            overlapping = manifold->getContactPoint(j).getDistance() <= 0.0f;
        if (!overlapping) continue;
        auto* ca = static_cast<Collider*>(a->getUserPointer());
        auto* cb = static_cast<Collider*>(b->getUserPointer());
        if (!ca || !cb) continue;
        if (ta)
            now.push_back({ca->m_id, cb->m_id, ca, cb});
        else
            now.push_back({cb->m_id, ca->m_id, cb, ca});
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());

    std::vector<Touch> entered;
    std::set_difference(now.begin(), now.end(), m_touching.begin(), m_touching.end(),
                        std::back_inserter(entered));
    m_touching.swap(now);
    if (entered.empty()) return;

    // Handlers may switch objects off, destroy them or add colliders, so every
    // target is checked again just before it is told.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> events;
    events.reserve(entered.size());
    for (const Touch& t : entered) events.emplace_back(t.trigger, t.other);
    auto tell = [](Collider& listener, Collider& other) {
        std::vector<Ref<Component>> listeners;
        for (const auto& component : listener.Object().Components()) listeners.emplace_back(component.get());
        for (auto& ref : listeners) {
            Component* component = ref.Get();
            if (!component || !component->IsActive() || !listener.IsInWorld() || !other.IsInWorld()) continue;
            component->OnColliderEntered(other);
        }
    };
    for (auto& [trigger, other] : events) {
        if (trigger && other) tell(*trigger, *other);
        if (trigger && other) tell(*other, *trigger);
    }
}

}  // namespace rv
