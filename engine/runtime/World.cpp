/*
 * Runs the game frame by frame: Frame advances the clock, carries out a requested scene load, then
 * drives subsystems, component hooks and the scheduler in a fixed order. Components registered
 * inside a batch wait in m_pendingActivation until the outermost EndBatch, so their first hooks
 * find the tree built. Unregistering a component empties its slots in the lists and leaves the
 * order alone; CompactComponents closes the holes at the end of the frame, after deferred
 * destruction, when Frame is walking none of them.
 */
#include "engine/runtime/World.h"

#include <algorithm>

#include "engine/runtime/Log.h"

namespace rv {

namespace {
World* g_current = nullptr;  // the runtime's own singleton pointer
// A frame catches up on this much physics at most: the longest frame the main
// loop hands on (a quarter second), so NavAgents and bodies keep pace with the
// game clock at a low frame rate. A longer stall drops the rest rather than spiral.
constexpr int64_t kMostPhysicsMicrosPerFrame = 250000;
// Bounds both scene unloading and deferred destruction, whose hooks can create or doom further
// objects.
constexpr int kMaxDestructionPasses = 16;
}  // namespace

// Both scenes exist from the start, so the code below uses them without null checks. The newest
// World becomes the current one.
World::World() : m_scheduler(m_time) {
    m_persistent = std::make_unique<Scene>("Persistent", -1);
    m_active = std::make_unique<Scene>("", -1);
    g_current = this;
}

World::World(uint64_t seed) : World() {
    m_random.Seed(seed);
}

World::~World() {
    // Set before the teardown, so the destroy hooks already run with the quitting flag up.
    m_quitting = true;
    UnloadActiveScene();
    while (!m_persistent->m_roots.empty()) DestroyNow(*m_persistent->m_roots.back());
    m_pendingActivation.clear();
    // A World made later may have taken the pointer over; then it is left alone.
    if (g_current == this) g_current = nullptr;
}

World* World::Current() {
    return g_current;
}

void World::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    // Registering a name again replaces its entry and moves it to the end, which matters to
    // SceneNameAt when build positions repeat: the first match wins.
    std::erase_if(m_sceneEntries, [&](const SceneEntry& e) { return e.name == name; });
    m_sceneEntries.push_back({std::move(name), buildIndex, std::move(builder)});
}

// The pointer leads into m_sceneEntries and does not outlive the next RegisterScene.
const World::SceneEntry* World::FindSceneEntry(const std::string& name) const {
    for (const auto& e : m_sceneEntries)
        if (e.name == name) return &e;
    return nullptr;
}

bool World::HasScene(std::string_view name) const {
    return FindSceneEntry(std::string(name)) != nullptr;
}

std::optional<std::string> World::SceneNameAt(int buildIndex) const {
    for (const auto& e : m_sceneEntries)
        if (e.buildIndex == buildIndex) return e.name;
    return std::nullopt;
}

bool World::LoadScene(const std::string& name) {
    if (!FindSceneEntry(name)) {
        Log::Error("LoadScene: no scene named '" + name + "' is registered");
        return false;
    }
    // Only notes the request; the next Frame or LoadSceneNow carries it out. A later valid request
    // replaces it, while an unknown name leaves it standing.
    m_pendingLoad = name;
    return true;
}

bool World::LoadScene(int buildIndex) {
    auto name = SceneNameAt(buildIndex);
    if (!name) {
        Log::Error("LoadScene: no scene at build position " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(*name);
}

bool World::LoadSceneNow(const std::string& name) {
    if (!LoadScene(name)) return false;
    DoPendingSceneLoad();
    return true;
}

void World::UnloadActiveScene() {
    // Destroy hooks may create objects in the dying scene; a few passes clear
    // those too without looping forever on a hook that always creates one.
    for (int pass = 0; pass < kMaxDestructionPasses && !m_active->m_roots.empty(); ++pass) {
        // Works on a copy, since DestroyNow takes roots out of m_roots, and on Refs, since one
        // root's hooks may destroy another.
        std::vector<Ref<SceneObject>> roots;
        for (auto& root : m_active->m_roots) roots.emplace_back(root.get());
        for (auto& root : roots)
            if (SceneObject* o = root.Get()) DestroyNow(*o);
    }
}

void World::DoPendingSceneLoad() {
    if (!m_pendingLoad) return;
    const std::string name = *m_pendingLoad;
    // Cleared before any hook runs, so a LoadScene called during this load survives as a new
    // request.
    m_pendingLoad.reset();
    const SceneEntry* entry = FindSceneEntry(name);
    if (!entry) return;
    const SceneBuilder builder = entry->builder;  // the builder may re-register scenes
    const int buildIndex = entry->buildIndex;

    // Subsystems hear of the unloading while the old objects still exist, and of the loading only
    // after the batch has activated the new components.
    for (auto& s : m_subsystems) s->SceneUnloading(*this);
    UnloadActiveScene();
    m_active = std::make_unique<Scene>(name, buildIndex);
    m_time.sceneLoadMicros = m_time.scaledMicros;
    // Physics time left over from the old scene must not cause a step in the new one.
    m_physicsAccumulator = 0;
    BeginBatch();
    if (builder) builder(*this);
    EndBatch();
    for (auto& s : m_subsystems) s->SceneLoaded(*this);
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    Scene& scene = parent ? parent->GetScene() : *m_active;
    auto object = std::make_unique<SceneObject>(*this, scene, std::move(name));
    SceneObject& ref = *object;
    if (parent) {
        object->m_parent = parent;
        // A new object's own switch is on, so its state in the tree is simply the parent's.
        object->m_onInTree = parent->m_onInTree;
        parent->m_children.push_back(std::move(object));
    } else {
        scene.m_roots.push_back(std::move(object));
    }
    return ref;
}

SceneObject& World::Spawn(const Template& from, const glm::vec3& position, const glm::quat& rotation,
                          SceneObject* parent) {
    // The batch holds back OnCreated and OnEnabled until the root is placed and the builder is
    // done. Inside an outer batch they wait for that one to end.
    BeginBatch();
    SceneObject& root = CreateObject(from.name, parent);
    root.SetPosition(position);
    root.SetRotation(rotation);
    if (from.build) from.build(root);
    EndBatch();
    return root;
}

SceneObject* World::FindObject(std::string_view name, bool includeOff) const {
    // The active scene goes first, so its object wins when the persistent scene has one of the
    // same name.
    for (const Scene* scene : {m_active.get(), m_persistent.get()}) {
        for (const auto& root : scene->m_roots) {
            if (!includeOff && !root->IsOn()) continue;
            if (root->name == name) return root.get();
            // A depth-first walk that skips switched-off branches unless asked.
            std::vector<SceneObject*> stack{root.get()};
            while (!stack.empty()) {
                SceneObject* o = stack.back();
                stack.pop_back();
                if (o != root.get() && o->name == name && (includeOff || o->IsOnInTree())) return o;
                // Pushed last to first so the first child is popped first: with children A and B,
                // all of A's branch is searched before B.
                for (size_t i = o->ChildCount(); i-- > 0;) {
                    SceneObject* child = o->Child(i);
                    if (includeOff || child->IsOn()) stack.push_back(child);
                }
            }
        }
    }
    return nullptr;
}

void World::EndBatch() {
    // Only the outermost end activates anything: going from depth 2 to 1 returns here, from 1 to 0
    // goes on. Without an open batch the call does nothing.
    if (m_batchDepth == 0 || --m_batchDepth > 0) return;
    while (!m_pendingActivation.empty()) {
        std::vector<Component*> pending = std::move(m_pendingActivation);
        m_pendingActivation.clear();
        for (Component* c : pending) ActivateComponent(*c);
    }
}

void World::RegisterComponent(Component* component) {
    component->m_registryIndex = m_components.size();
    m_components.push_back(component);
    for (HookList& list : m_hookLists) {
        // The address difference is the list's pass number. Remembering the slot lets
        // UnregisterComponent find it without a search.
        component->m_hookSlots[&list - m_hookLists.data()] = list.slots.size();
        list.slots.push_back(component);
    }
    m_index.Add(*component);
    if (m_batchDepth > 0)
        m_pendingActivation.push_back(component);
    else
        ActivateComponent(*component);
}

void World::UnregisterComponent(Component* component) {
    if (component->m_registryIndex < m_components.size() &&
        m_components[component->m_registryIndex] == component) {
        // Emptied, not erased, so the other components' indices and any walk in progress stay
        // valid.
        m_components[component->m_registryIndex] = nullptr;
        m_componentsHaveHoles = true;
        m_index.Remove(*component);
        for (HookList& list : m_hookLists) {
            const size_t slot = component->m_hookSlots[&list - m_hookLists.data()];
            // The slot may no longer be this component's: Frame empties its start slot before
            // OnFirstFrame, and compaction can then give that place to another.
            if (slot < list.slots.size() && list.slots[slot] == component) {
                list.slots[slot] = nullptr;
                list.holes = true;
            }
        }
    }
    std::erase(m_pendingActivation, component);
}

void World::CompactComponents() {
    for (HookList& list : m_hookLists) {
        if (!list.holes) continue;
        // Erasing keeps the order, so hooks still run in creation order, but stored slots must be
        // renumbered: in [A, null, C], C moves from 2 to 1.
        std::erase(list.slots, nullptr);
        const auto pass = static_cast<size_t>(&list - m_hookLists.data());
        for (size_t i = 0; i < list.slots.size(); ++i) list.slots[i]->m_hookSlots[pass] = i;
        list.holes = false;
    }
    if (!m_componentsHaveHoles) return;
    std::erase(m_components, nullptr);
    for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->m_registryIndex = i;
    m_componentsHaveHoles = false;
}

size_t World::ComponentCount() const {
    return static_cast<size_t>(std::count_if(m_components.begin(), m_components.end(),
                                             [](const Component* c) { return c != nullptr; }));
}

void World::ActivateComponent(Component& c) {
    if (c.m_destroyed) return;
    // During a batch a component not yet created is queued once; one already created goes on and
    // is enabled at once.
    if (!c.m_created && m_batchDepth > 0) {
        if (std::find(m_pendingActivation.begin(), m_pendingActivation.end(), &c) ==
            m_pendingActivation.end())
            m_pendingActivation.push_back(&c);
        return;
    }
    // In a switched-off branch OnCreated does not run yet; it is left to a later activation with
    // the branch on.
    if (!c.m_object->IsOnInTree()) return;
    if (!c.m_created) {
        // Set before the hook, so activating the component again from within OnCreated cannot
        // create it twice.
        c.m_created = true;
        c.OnCreated();
    }
    // Checked afresh because OnCreated may have disabled or destroyed the component or switched
    // its object off. m_activeHooked pairs each OnEnabled with one OnDisabled.
    if (c.m_enabled && !c.m_destroyed && !c.m_activeHooked && c.m_object->IsOnInTree()) {
        c.m_activeHooked = true;
        c.OnEnabled();
    }
}

void World::DeactivateComponent(Component& c, bool objectSwitchedOff) {
    if (!c.m_created) return;
    // Disabling just the component leaves its sequences running; only switching the object off
    // ends them.
    if (objectSwitchedOff) {
        c.StopAllSequences();
    }
    if (c.m_activeHooked) {
        c.m_activeHooked = false;
        c.OnDisabled();
    }
}

void World::RequestDestroy(SceneObject& object, float delaySeconds) {
    if (delaySeconds > 0.0f) {
        // The object may be gone before the delay is over, so the call holds a Ref and then does
        // nothing.
        Ref<SceneObject> target(&object);
        m_scheduler.AddCall(
            [this, target] {
                if (SceneObject* o = target.Get()) RequestDestroy(*o, 0.0f);
            },
            SecondsToMicros(delaySeconds));
        return;
    }
    // Repeated requests in one frame queue the object once.
    if (object.m_destroyPending) return;
    object.m_destroyPending = true;
    m_pendingDestroy.emplace_back(&object);
}

void World::Teardown(SceneObject& object) {
    // Indexed, with the size read again each round, because a hook may add components and so move
    // the vector's storage. Those added are torn down too.
    for (size_t i = 0; i < object.m_components.size(); ++i) {
        Component* c = object.m_components[i].get();
        if (c->m_destroyed) continue;
        if (c->m_activeHooked) {
            c->m_activeHooked = false;
            c->OnDisabled();
        }
        c->StopAllSequences();
        c->CancelAllCalls();
        // Set before OnDestroyed, so ActivateComponent turns the component away from here on.
        // OnDestroyed is skipped if OnCreated never ran.
        c->m_destroyed = true;
        if (c->m_created) c->OnDestroyed();
        UnregisterComponent(c);
    }
    for (size_t i = 0; i < object.m_children.size(); ++i) Teardown(*object.m_children[i]);
}

void World::DestroyNow(SceneObject& object) {
    Teardown(object);
    std::unique_ptr<SceneObject> owned = object.DetachFromOwner();
    // `owned` frees the subtree here, after every hook has run.
}

void World::RunDeferredDestruction() {
    for (int pass = 0; pass < kMaxDestructionPasses && !m_pendingDestroy.empty(); ++pass) {
        // Requests made by the hooks land in the emptied list and are met by the next pass; what
        // is left after the last pass waits for the next frame. A Ref comes back empty if its
        // object already went with a parent.
        std::vector<Ref<SceneObject>> doomed = std::move(m_pendingDestroy);
        m_pendingDestroy.clear();
        for (auto& ref : doomed)
            if (SceneObject* o = ref.Get()) DestroyNow(*o);
    }
}

// Zero means the next frame must not wait, and no value means nothing is scheduled at all.
std::optional<double> World::SecondsUntilDue() const {
    if (m_pendingLoad || !m_pendingActivation.empty() || m_quitting) return 0.0;
    for (const auto& s : m_subsystems)
        if (s->HasWorkUnderWay()) return 0.0;
    // A component still waiting for OnFirstFrame needs a frame soon; inactive ones do not count.
    for (const Component* c : m_components)
        if (c && !c->m_started && c->IsActive()) return 0.0;
    if (std::optional<int64_t> micros = m_scheduler.MicrosUntilDue())
        return static_cast<double>(*micros) * 1e-6;
    return std::nullopt;
}

void World::Frame(float realDeltaSeconds) {
    // Written as a negation so NaN becomes 0 as well as negative values.
    if (!(realDeltaSeconds >= 0.0f)) realDeltaSeconds = 0.0f;
    // A negative time scale counts as 0, so scaled time never runs backwards.
    const float scaled = realDeltaSeconds * std::max(0.0f, m_time.timeScale);
    m_time.realDelta = realDeltaSeconds;
    m_time.delta = scaled;
    const int64_t scaledMicros = SecondsToMicros(scaled);
    m_time.realMicros += SecondsToMicros(realDeltaSeconds);
    m_time.scaledMicros += scaledMicros;
    ++m_time.frameCount;

    for (auto& s : m_subsystems) s->PollInput(*this);

    DoPendingSceneLoad();

    {
        // In creation order, as the components themselves are; one added by
        // an OnFirstFrame starts next frame. An inactive one keeps waiting.
        HookList& waiting = m_hookLists[kStartPass];
        const size_t count = waiting.slots.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = waiting.slots[i];
            if (!c || !c->IsActive()) continue;
            waiting.slots[i] = nullptr;
            waiting.holes = true;
            if (c->m_started) continue;
            c->m_started = true;
            c->OnFirstFrame();
        }
    }

    m_physicsAccumulator += scaledMicros;
    // The floor of one millisecond keeps a zero or tiny physicsStep from making the loop below
    // endless.
    const int64_t stepMicros = std::max<int64_t>(1000, SecondsToMicros(m_time.physicsStep));
    // Rounded up: a step of 20000 allows 13 steps, since 250000 / 20000 is 12.5.
    const int64_t mostSteps = (kMostPhysicsMicrosPerFrame + stepMicros - 1) / stepMicros;
    for (int64_t steps = 0; m_physicsAccumulator >= stepMicros; ++steps) {
        if (steps == mostSteps) {
            m_physicsAccumulator = 0;  // a long stall: drop the backlog rather than spiral
            break;
        }
        // Less than a step is carried to the next frame: 50000 with steps of 20000 gives two steps
        // and keeps 10000.
        m_physicsAccumulator -= stepMicros;
        for (auto& s : m_subsystems) s->PhysicsStep(*this, static_cast<float>(stepMicros) * 1e-6f);
        RunPass(kPhysicsPass, Component::kPhysicsStepHook, [](Component& c) { c.OnPhysicsStep(); });
    }

    for (auto& s : m_subsystems) s->PointerEvents(*this);
    RunPass(kFramePass, Component::kFrameHook, [](Component& c) { c.OnFrame(); });
    // Sequences wake after every OnFrame and before OnAfterFrame, which therefore sees what both
    // have changed.
    m_scheduler.Tick();
    RunPass(kAfterFramePass, Component::kAfterFrameHook, [](Component& c) { c.OnAfterFrame(); });
    for (auto& s : m_subsystems) s->TweensAndLayout(*this);
    for (auto& s : m_subsystems) s->Render(*this);

    // Destruction comes before compaction so the holes it leaves are closed in the same frame.
    RunDeferredDestruction();
    CompactComponents();
}

void World::SetApplicationPaused(bool paused) {
    for (auto& s : m_subsystems) s->ApplicationPaused(*this, paused);
    ForEachActive([paused](Component& c) { c.OnApplicationPaused(paused); });
}

void World::Quit() {
    if (m_quitting) return;
    // Set before the hooks, so a Quit called from one of them returns at once. Objects stay alive
    // here; the destructor tears them down.
    m_quitting = true;
    ForEachActive([](Component& c) { c.OnApplicationQuitting(); });
}

}  // namespace rv
