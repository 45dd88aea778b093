/*
 * Implements a node of the scene tree: its placement, its place among its siblings and whether it
 * is on. The local position, rotation and scale are what is stored; world values are worked out
 * through the parents, with the matrix cached by stamps from a counter in the World. Each object
 * is owned by its parent's child list or its scene's root list, and DetachFromOwner takes it out
 * before it joins another. Switching or reparenting first refreshes the on flags of the subtree,
 * then PropagateActive tells the components.
 */
#include "engine/runtime/SceneObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"

namespace rv {

SceneObject::SceneObject(World& world, Scene& scene, std::string objectName)
    : name(std::move(objectName)), m_world(world), m_casts(world.Casts()), m_scene(&scene) {}

SceneObject::~SceneObject() = default;

glm::mat4 SceneObject::LocalMatrix() const {
    // A point is scaled first, then rotated, then moved.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 SceneObject::WorldMatrix() const {
    uint64_t chain = 0;
    return CachedWorldMatrix(chain);
}

const glm::mat4& SceneObject::CachedWorldMatrix(uint64_t& chain) const {
    uint64_t above = 0;
    const glm::mat4* parentMatrix = m_parent ? &m_parent->CachedWorldMatrix(above) : nullptr;
    // The newest stamp between here and the root decides. If this matrix was built at 7 and the
    // parent then moves and is stamped 8, chain is 8 and the matrix is built again.
    chain = std::max(PlacementStamp(), above);
    if (!m_worldMatrixKnown || chain > m_worldMatrixAt) {
        // The same products in the same order as from scratch, so a kept
        // matrix is the very one a new one would be.
        m_worldMatrix = parentMatrix ? *parentMatrix * LocalMatrix() : LocalMatrix();
        // The counter is at least as high as any stamp in the chain, and the next change gets a
        // higher one.
        m_worldMatrixAt = m_world.m_placementStamps;
        m_worldMatrixKnown = true;
    }
    return m_worldMatrix;
}

glm::vec3 SceneObject::Position() const {
    return m_parent ? glm::vec3(m_parent->WorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void SceneObject::SetPosition(const glm::vec3& world) {
    // The inverse of Position, so it needs a parent matrix that can be inverted: no zero scale up
    // the chain.
    localPosition =
        m_parent ? glm::vec3(glm::inverse(m_parent->WorldMatrix()) * glm::vec4(world, 1.0f)) : world;
}

glm::quat SceneObject::Rotation() const {
    return m_parent ? m_parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(const glm::quat& world) {
    localRotation = m_parent ? glm::inverse(m_parent->Rotation()) * world : world;
}

glm::vec3 SceneObject::Forward() const {
    return Rotation() * glm::vec3(0.0f, 0.0f, -1.0f);
}
glm::vec3 SceneObject::Right() const {
    return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}
glm::vec3 SceneObject::Up() const {
    return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::vec3 SceneObject::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

// Setters such as SetPosition just assign the local fields; the change is noticed here, against
// the values last seen. A field changed and put back between two calls gets no new stamp, and the
// kept matrix still fits.
uint64_t SceneObject::PlacementStamp() const {
    if (localPosition != m_seenPosition || localRotation != m_seenRotation || localScale != m_seenScale) {
        m_seenPosition = localPosition;
        m_seenRotation = localRotation;
        m_seenScale = localScale;
        m_placementStamp = ++m_world.m_placementStamps;
    }
    return m_placementStamp;
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return o;
}

void SceneObject::RefreshOnInTree() {
    const bool onInTree = m_on && (!m_parent || m_parent->m_onInTree);
    // From above, children depend on this flag alone, so when it stays the same the walk can end
    // here.
    if (onInTree == m_onInTree) return;
    m_onInTree = onInTree;
    for (auto& child : m_children) child->RefreshOnInTree();
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = m_parent; o; o = o->m_parent)
        if (o == &ancestor) return true;
    return false;
}

// Hands ownership to the caller: dropping the result destroys the object. m_parent and m_scene
// keep their old values for the caller to set, and null means the object was in neither list.
std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    auto& siblings = m_parent ? m_parent->m_children : m_scene->m_roots;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void SceneObject::SetSceneRecursive(Scene& scene) {
    m_scene = &scene;
    for (auto& child : m_children) child->SetSceneRecursive(scene);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == m_parent) return;
    // A loop in the tree would make every walk up the parents endless.
    if (parent == this || (parent && parent->IsDescendantOf(*this))) {
        Log::Error("SetParent: '" + name + "' cannot become a child of its own descendant");
        return;
    }
    // These three depend on the old parent, so they are read before the object is detached.
    const bool wasOn = IsOnInTree();
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    std::unique_ptr<SceneObject> self = DetachFromOwner();
    if (!self) return;
    m_parent = parent;
    // The local fields may be unchanged, so PlacementStamp would not notice the move; the new
    // stamp makes the cached matrices here and below out of date.
    m_placementStamp = ++m_world.m_placementStamps;
    if (parent) {
        if (parent->m_scene != m_scene) SetSceneRecursive(*parent->m_scene);
        parent->m_children.push_back(std::move(self));
    } else {
        m_scene->m_roots.push_back(std::move(self));
    }
    RefreshOnInTree();
    // Position and rotation are kept, but localScale is not adjusted, so the size in the world can
    // change under a scaled parent.
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    // Comes last, so the hooks see the new parent, flags and placement.
    PropagateActive(wasOn);
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = m_parent ? m_parent->m_children : m_scene->m_roots;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetIndexInParent(int index) {
    auto& siblings = m_parent ? m_parent->m_children : m_scene->m_roots;
    const int current = SiblingIndex();
    if (current < 0) return;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // The index counts places after the removal: moving A to 2 in A B C leaves B C, then gives B C
    // A.
    siblings.insert(siblings.begin() + index, std::move(self));
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    return m_world.CreateObject(std::move(childName), this);
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : m_children)
        if (child->name == childName) return child.get();
    return nullptr;
}

// Searches depth first: a child's whole subtree comes before its next sibling, so a deep match can
// win over a shallower one.
SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : m_children) {
        if (child->name == descendantName) return child.get();
        if (SceneObject* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

void SceneObject::SetOn(bool on) {
    if (m_on == on) return;
    const bool wasOn = IsOnInTree();
    m_on = on;
    // Every flag below is right before any hook runs and looks at them.
    RefreshOnInTree();
    PropagateActive(wasOn);
}

void SceneObject::PropagateActive(bool wasOn) {
    const bool nowOn = IsOnInTree();
    // Under a parent that is off, flipping the own switch changes nothing in the tree, so no
    // component is told.
    if (wasOn == nowOn) return;
    // Children whose own switch is off do not change state; ours decides for the rest.
    // Hooks may add components here; index, do not iterate.
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (nowOn)
            m_world.ActivateComponent(*m_components[i]);
        else
            m_world.DeactivateComponent(*m_components[i], /*objectSwitchedOff=*/true);
    }
    for (size_t i = 0; i < m_children.size(); ++i) {
        SceneObject* child = m_children[i].get();
        // A child with its own switch on shares this object's state before and after, so the same
        // wasOn holds for it.
        if (child->m_on) child->PropagateActive(wasOn);
    }
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->m_object = this;
    m_components.push_back(std::move(component));
    m_lookups.clear();
    // Registered last, when the component already knows its object and is in the list.
    m_world.RegisterComponent(raw);
}

void SceneObject::Destroy(float delaySeconds) {
    m_world.RequestDestroy(*this, delaySeconds);
}

void SceneObject::SurviveSceneLoads() {
    // The whole tree moves, not just this object, since scenes own roots only.
    SceneObject* root = Root();
    if (&root->GetScene() == &m_world.PersistentScene()) return;
    std::unique_ptr<SceneObject> self = root->DetachFromOwner();
    if (!self) return;
    root->SetSceneRecursive(m_world.PersistentScene());
    m_world.PersistentScene().m_roots.push_back(std::move(self));
}

}  // namespace rv
