#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/runtime/CastCache.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/ComponentIndex.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Subsystem.h"
#include "engine/runtime/Template.h"
#include "engine/runtime/Time.h"

namespace rv {

using SceneBuilder = std::function<void(World&)>;

// The runtime: scenes and their objects, the clock, the scheduler, the shared
// random generator and the engine subsystems, driven one frame at a time.
//
// Frame order (World::Frame), which several game rules depend on:
//   1. the clock advances (scaled by timeScale)
//   2. input poll (subsystems)
//   3. a pending scene load takes effect
//   4. OnFirstFrame of components that have not had it
//   5. fixed physics steps in scaled time: subsystems, then OnPhysicsStep
//      (trigger events are raised by the physics subsystem inside its step)
//   6. pointer events (subsystems)
//   7. OnFrame
//   8. sequences and delayed calls that are due
//   9. OnAfterFrame
//  10. tweens and layout (subsystems)
//  11. render (subsystems)
//  12. deferred destruction
class World {
  public:
    World();                        // unseeded random generator
    explicit World(uint64_t seed);  // reproducible runs
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The live world, for the runtime's own singletons; null when none exists.
    static World* Current();

    Time& GetTime() { return m_time; }
    const Time& GetTime() const { return m_time; }
    Random& GetRandom() { return m_random; }
    Scheduler& GetScheduler() { return m_scheduler; }

    // Scenes.
    void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    std::optional<std::string> SceneNameAt(int buildIndex) const;
    // Takes effect at the start of the next frame. Returns false (and logs)
    // for a scene that was never registered.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    // Loads at once; for start-up and tests.
    bool LoadSceneNow(const std::string& name);
    bool IsSceneLoadPending() const { return m_pendingLoad.has_value(); }
    Scene& ActiveScene() { return *m_active; }
    const std::string& ActiveSceneName() const { return m_active->Name(); }
    Scene& PersistentScene() { return *m_persistent; }

    // Objects.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& Spawn(const Template& from, const glm::vec3& position = glm::vec3(0.0f),
                       const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                       SceneObject* parent = nullptr);
    // First object with this name in the loaded scenes (persistent scene last).
    SceneObject* FindObject(std::string_view name, bool includeOff = false) const;
    template <class T>
    T* FindComponent(bool includeOff = false) const;
    template <class T>
    std::vector<T*> FindComponents(bool includeOff = false) const;
    // Calls fn(T&) for every component of the type in the loaded scenes
    // (active scene first), without copying a list; fn must not add or
    // destroy components of the type.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn, bool includeOff = false) const;

    // While a batch is open (scene builders, template spawns), components added
    // get their OnCreated/OnEnabled only when the batch closes, so a builder
    // can wire a whole tree before any component looks at it.
    void BeginBatch() { ++m_batchDepth; }
    void EndBatch();

    // One frame with the given unscaled time step in seconds.
    void Frame(float realDeltaSeconds);

    // Seconds of real time from the last frame until one is due to change
    // anything: 0 with a scene load, a component's first frame, work under
    // way in a subsystem or a wake-up waiting for the next frame; nothing
    // when neither a timer nor a delayed call is set. Input is not counted:
    // it wakes the loop by itself.
    std::optional<double> SecondsUntilDue() const;

    // Subsystems, driven in the order they were added.
    template <class T>
    T& AddSubsystem(std::unique_ptr<T> subsystem);
    template <class T>
    T* GetSubsystem() const;

    // Application life.
    void SetApplicationPaused(bool paused);
    void Quit();
    bool IsQuitting() const { return m_quitting; }
    // What the process exits with once the loop ends; 0 unless a run failed
    // (an autoplay mission that could not be played).
    void SetExitCode(int code) { m_exitCode = code; }
    int ExitCode() const { return m_exitCode; }

    size_t ComponentCount() const;

    // Component casts by class, worked out once per pair of classes.
    CastCache& Casts() const { return m_casts; }

    // The last stamp handed to a placement seen changed (SceneObject::PlacementStamp).
    uint64_t PlacementStampNow() const { return m_placementStamps; }

  private:
    friend class SceneObject;
    friend class Component;

    struct SceneEntry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };

    void RegisterComponent(Component* component);
    void UnregisterComponent(Component* component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component, bool objectSwitchedOff = false);
    void RequestDestroy(SceneObject& object, float delaySeconds);
    void DestroyNow(SceneObject& object);
    void Teardown(SceneObject& object);
    void RunDeferredDestruction();
    void DoPendingSceneLoad();
    void UnloadActiveScene();
    template <class Fn>
    void ForEachActive(Fn&& fn);
    // The per-frame passes: each keeps the components whose class has the
    // hook, in creation order, and drops one the first time it is seen not to.
    // kStartPass holds the components whose OnFirstFrame has not run yet, so
    // the frame's start looks at those alone, not at every component.
    enum HookPass { kFramePass, kAfterFramePass, kPhysicsPass, kStartPass, kPassCount };
    template <class Fn>
    void RunPass(HookPass pass, uint8_t hook, Fn&& call);
    template <class T>
    const std::vector<ComponentIndex::Member>& MembersOf() const;
    void CompactComponents();
    const SceneEntry* FindSceneEntry(const std::string& name) const;

    Time m_time;
    Random m_random;
    Scheduler m_scheduler;
    std::vector<SceneEntry> m_sceneEntries;
    std::unique_ptr<Scene> m_persistent;
    std::unique_ptr<Scene> m_active;
    std::optional<std::string> m_pendingLoad;
    std::vector<Component*> m_components;  // creation order; null slots compacted at frame end
    bool m_componentsHaveHoles = false;
    struct HookList {
        std::vector<Component*> slots;  // null slots compacted at frame end
        bool holes = false;
    };
    std::array<HookList, kPassCount> m_hookLists;
    std::vector<Component*> m_pendingActivation;
    mutable CastCache m_casts;
    mutable ComponentIndex m_index;  // the lists fill on the first search for a type
    int m_batchDepth = 0;
    std::vector<Ref<SceneObject>> m_pendingDestroy;
    // What GetSubsystem found for each type asked for, so a frame's many
    // asks need no cast (a failed one compares type names). Emptied when a
    // subsystem is added.
    mutable std::vector<std::pair<const std::type_info*, void*>> m_subsystemsFound;
    std::vector<std::unique_ptr<Subsystem>> m_subsystems;
    int64_t m_physicsAccumulator = 0;
    bool m_quitting = false;
    int m_exitCode = 0;
    uint64_t m_placementStamps = 0;
};

template <class T>
const std::vector<ComponentIndex::Member>& World::MembersOf() const {
    // Interfaces a component also implements need the cross cast, made once.
    return m_index.Members(
        typeid(T), [](Component& c) -> void* { return dynamic_cast<T*>(&c); }, m_components);
}

template <class T, class Fn>
void World::ForEachComponent(Fn&& fn, bool includeOff) const {
    const std::vector<ComponentIndex::Member>& members = MembersOf<T>();
    for (const Scene* scene : {m_active.get(), m_persistent.get()})
        for (size_t i = 0; i < members.size(); ++i) {
            const SceneObject& o = members[i].component->Object();
            if (&o.GetScene() == scene && (includeOff || o.IsOnInTree()))
                fn(*static_cast<T*>(members[i].asType));
        }
}

template <class T>
T* World::FindComponent(bool includeOff) const {
    const std::vector<ComponentIndex::Member>& members = MembersOf<T>();
    for (const Scene* scene : {m_active.get(), m_persistent.get()})
        for (const ComponentIndex::Member& m : members) {
            const SceneObject& o = m.component->Object();
            if (&o.GetScene() == scene && (includeOff || o.IsOnInTree())) return static_cast<T*>(m.asType);
        }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindComponents(bool includeOff) const {
    std::vector<T*> out;
    ForEachComponent<T>([&out](T& t) { out.push_back(&t); }, includeOff);
    return out;
}

template <class Fn>
void World::RunPass(HookPass pass, uint8_t hook, Fn&& call) {
    HookList& list = m_hookLists[pass];
    // Components added during the pass wait for the next frame.
    const size_t count = list.slots.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.slots[i];
        if (!c) continue;
        if (!c->Uses(hook)) {
            list.slots[i] = nullptr;
            list.holes = true;
            continue;
        }
        if (c->m_started && c->IsActive()) call(*c);
    }
}

template <class Fn>
void World::ForEachActive(Fn&& fn) {
    // Components added during the pass wait for the next frame; slots of
    // destroyed components read null until the frame-end compaction.
    const size_t count = m_components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_components[i];
        if (c && c->m_started && c->IsActive()) fn(*c);
    }
}

template <class T>
T& World::AddSubsystem(std::unique_ptr<T> subsystem) {
    T& ref = *subsystem;
    m_subsystems.push_back(std::move(subsystem));
    m_subsystemsFound.clear();
    return ref;
}

template <class T>
T* World::GetSubsystem() const {
    const std::type_info* type = &typeid(T);
    for (const auto& [known, found] : m_subsystemsFound)
        if (known == type) return static_cast<T*>(found);
    T* result = nullptr;
    for (const auto& s : m_subsystems)
        if ((result = dynamic_cast<T*>(s.get()))) break;
    m_subsystemsFound.emplace_back(type, result);
    return result;
}

}  // namespace rv
