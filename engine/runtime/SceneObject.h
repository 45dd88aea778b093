#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/runtime/CastCache.h"
#include "engine/runtime/Ref.h"

namespace rv {

class Component;
class Scene;
class World;

// The scene object: name, tag, layer, an on/off switch, a transform and the
// components it owns. A scene owns its root objects; an object owns its
// children. Everyone else holds a Ref.
class SceneObject : public Tracked {
  public:
    SceneObject(World& world, Scene& scene, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag;
    int layer = 0;  // 0..31

    // Transform, local to the parent.
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 Forward() const;  // -Z, the way a camera looks
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    // A stamp from the World's count that is renewed whenever this object's
    // place in its parent changes: the fields are compared with what the last
    // ask saw, so any way of writing them counts, and a new parent renews it
    // too. A change between two asks gets a stamp above every earlier one.
    uint64_t PlacementStamp() const;

    // Hierarchy.
    SceneObject* Parent() const { return m_parent; }
    SceneObject* Root();
    // Moves this object under `parent` (nullptr: to the scene's roots). With
    // keepWorld the world placement is kept, otherwise the local one.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    size_t ChildCount() const { return m_children.size(); }
    SceneObject* Child(size_t i) const { return i < m_children.size() ? m_children[i].get() : nullptr; }
    int SiblingIndex() const;
    void SetIndexInParent(int index);
    SceneObject& CreateChild(std::string childName);
    // Direct child by name, or the first descendant (depth first), off ones included.
    SceneObject* FindChild(std::string_view childName) const;
    SceneObject* FindDescendant(std::string_view descendantName) const;
    bool IsDescendantOf(const SceneObject& ancestor) const;

    // On/off. Switching off ends the sequences of every component below.
    void SetOn(bool on);
    bool IsOn() const { return m_on; }
    // Kept up to date by SetOn and SetParent, not recomputed.
    bool IsOnInTree() const { return m_onInTree; }

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    template <class T>
    std::vector<T*> GetAll() const;
    // In this object or below it, depth first.
    template <class T>
    T* Find(bool includeOff = true) const;
    template <class T>
    std::vector<T*> FindAll(bool includeOff = true) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Destruction is deferred to the end of the frame, or after a delay in scaled time.
    void Destroy(float delaySeconds = 0.0f);
    bool IsDestroyPending() const { return m_destroyPending; }
    // Marks the root of this object to move to the persistent scene.
    void SurviveSceneLoads();

    World& GetWorld() const { return m_world; }
    Scene& GetScene() const { return *m_scene; }

  private:
    friend class World;
    friend class Scene;

    void AttachComponent(std::unique_ptr<Component> component);
    void PropagateActive(bool wasOn);
    void RefreshOnInTree();
    void SetSceneRecursive(Scene& scene);
    std::unique_ptr<SceneObject> DetachFromOwner();

    World& m_world;
    CastCache& m_casts;  // the world's
    Scene* m_scene;
    SceneObject* m_parent = nullptr;
    bool m_on = true;
    bool m_onInTree = true;  // this switch and every parent's are on
    bool m_destroyPending = false;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    // Get<T>'s earlier answers, by type: the casts are made once.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };
    mutable std::vector<Lookup> m_lookups;
    // The world matrix, kept while no placement above or at this object has
    // a stamp newer than when it was made; `chain` gets the newest such stamp.
    const glm::mat4& CachedWorldMatrix(uint64_t& chain) const;
    mutable glm::mat4 m_worldMatrix{1.0f};
    mutable uint64_t m_worldMatrixAt = 0;
    mutable bool m_worldMatrixKnown = false;
    // The placement PlacementStamp saw last, and its stamp.
    mutable glm::vec3 m_seenPosition{0.0f};
    mutable glm::quat m_seenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 m_seenScale{1.0f};
    mutable uint64_t m_placementStamp = 0;
};

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
}

template <class T>
T* SceneObject::Get() const {
    // An object's components only ever grow in number, so an answer holds
    // until the next one is added (which forgets them all).
    const std::type_info* type = &typeid(T);
    for (const Lookup& l : m_lookups)
        if (l.type == type) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (const auto& c : m_components)
        if ((found = m_casts.As<T>(*c))) break;
    m_lookups.push_back({type, const_cast<void*>(static_cast<const void*>(found))});
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetAll() const {
    std::vector<T*> out;
    for (const auto& c : m_components)
        if (T* t = m_casts.As<T>(*c)) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::Find(bool includeOff) const {
    if (!includeOff && !IsOnInTree()) return nullptr;
    if (T* t = Get<T>()) return t;
    for (const auto& child : m_children)
        if (T* t = child->Find<T>(includeOff)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::FindAll(bool includeOff) const {
    std::vector<T*> out;
    if (!includeOff && !IsOnInTree()) return out;
    for (T* t : GetAll<T>()) out.push_back(t);
    for (const auto& child : m_children)
        for (T* t : child->FindAll<T>(includeOff)) out.push_back(t);
    return out;
}

}  // namespace rv
