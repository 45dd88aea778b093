#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Sequence.h"

namespace rv {

class SceneObject;
class World;
class Collider;
struct Time;

// A piece of behaviour owned by one SceneObject. The World calls its hooks in
// the frame order documented in World.h. Hooks only run while the component is
// enabled and its object is on in the tree, except OnCreated (once, the first
// time the object is on) and OnDestroyed.
class Component : public Tracked {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject& Object() const { return *m_object; }
    World& GetWorld() const;
    const Time& GetTime() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool on);
    // Enabled, and its object on in the tree.
    bool IsActive() const;

    template <class T>
    T* Get() const;
    template <class T>
    T* Find() const;

    // Timed sequences. StartSequence runs the sequence at once up to its first
    // wait. A sequence ends with its component or object, when its object is
    // switched off, or by StopSequence / StopAllSequences. A tag lets a
    // sequence that restarts itself be stopped as a group.
    uint64_t StartSequence(Sequence sequence, std::string tag = {});
    void StopSequence(uint64_t id);
    void StopSequences(const std::string& tag);
    void StopAllSequences();
    bool IsSequenceRunning(uint64_t id) const;
    size_t RunningSequenceCount() const;

    // Delayed calls by name, in scaled time. Operations must be registered
    // under their names first (RegisterCall), as their declarations bind them.
    void RegisterCall(const std::string& name, std::function<void()> operation);
    void CallLater(const std::string& name, float delaySeconds);
    void CancelCalls(const std::string& name);
    void CancelAllCalls();
    bool IsCallPending(const std::string& name) const;

    // Lifecycle hooks.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    // The three per-frame hooks note when a class does not override them, so
    // the frame stops calling them on that component.
    virtual void OnFrame() { m_unusedHooks |= kFrameHook; }
    virtual void OnAfterFrame() { m_unusedHooks |= kAfterFrameHook; }
    virtual void OnPhysicsStep() { m_unusedHooks |= kPhysicsStepHook; }
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationPaused(bool /*paused*/) {}
    virtual void OnApplicationQuitting() {}
    virtual void OnColliderEntered(Collider& /*other*/) {}

  private:
    friend class SceneObject;
    friend class World;

    struct RunningSequence {
        uint64_t id;
        std::string tag;
        Sequence sequence;
    };

    enum : uint8_t { kFrameHook = 1, kAfterFrameHook = 2, kPhysicsStepHook = 4 };
    bool Uses(uint8_t hook) const { return (m_unusedHooks & hook) == 0; }

    void ReapFinishedSequences();
    void InvokeCall(const std::string& name, uint64_t callId);

    SceneObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_created = false;       // OnCreated has run
    bool m_activeHooked = false;  // OnEnabled ran without a matching OnDisabled
    bool m_started = false;       // OnFirstFrame has run
    bool m_destroyed = false;
    uint8_t m_unusedHooks = 0;
    size_t m_registryIndex = 0;            // slot in the World's component list
    size_t m_hookSlots[4] = {0, 0, 0, 0};  // slots in the World's per-frame passes
    uint64_t m_nextSequenceId = 1;
    std::vector<RunningSequence> m_sequences;
    std::unordered_map<std::string, std::function<void()>> m_operations;
    std::unordered_multimap<std::string, uint64_t> m_pendingCalls;
};

}  // namespace rv

#include "engine/runtime/SceneObject.h"

namespace rv {

template <class T>
T* Component::Get() const {
    return m_object->Get<T>();
}

template <class T>
T* Component::Find() const {
    return m_object->Find<T>();
}

}  // namespace rv
