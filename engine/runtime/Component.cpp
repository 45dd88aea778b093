/*
 * Switches a component on and off and runs its sequences and named delayed calls. The component
 * owns the sequence objects and remembers the ids of pending calls, while the World's scheduler
 * resumes the frames and fires the calls, so stopping or cancelling has to update both sides. The
 * World is reached through m_object, which must be set before any of that is used.
 */
#include "engine/runtime/Component.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"

namespace rv {

Component::~Component() {
    // Sequence frames die with their component; their destructors take their
    // registrations out of the scheduler.
    m_sequences.clear();
}

World& Component::GetWorld() const {
    return m_object->GetWorld();
}
const Time& Component::GetTime() const {
    return m_object->GetWorld().GetTime();
}

bool Component::IsActive() const {
    return m_enabled && !m_destroyed && m_object->IsOnInTree();
}

void Component::SetEnabled(bool on) {
    if (m_enabled == on) return;
    m_enabled = on;
    // A component not yet created, on an object that is off in the tree, only records the flag;
    // otherwise the World is told of the change.
    if (!m_created && !m_object->IsOnInTree()) return;
    if (on)
        GetWorld().ActivateComponent(*this);
    else
        GetWorld().DeactivateComponent(*this);
}

// Only StartSequence calls this, so finished sequences can stay in the list for a while; that is
// why the queries below test Done() as well.
void Component::ReapFinishedSequences() {
    std::erase_if(m_sequences, [](const RunningSequence& s) { return s.sequence.Done(); });
}

uint64_t Component::StartSequence(Sequence sequence, std::string tag) {
    ReapFinishedSequences();
    if (!sequence.Valid()) return 0;
    if (!m_object->IsOnInTree() || m_destroyed) {
        Log::Warning("Sequence not started: object '" + m_object->name + "' is switched off");
        return 0;
    }
    // Ids count up from 1, which leaves 0 free to mean that nothing was started.
    const uint64_t id = m_nextSequenceId++;
    // Keep the raw handle: running the sequence may start further sequences
    // on this component and reallocate m_sequences.
    Sequence::Handle handle = sequence.RawHandle();
    handle.promise().scheduler = &GetWorld().GetScheduler();
    // The entry must be in the list before Resume, so that the sequence can already be found and
    // stopped by id or tag during its first run.
    m_sequences.push_back({id, std::move(tag), std::move(sequence)});
    GetWorld().GetScheduler().Resume(handle);
    return id;
}

void Component::StopSequence(uint64_t id) {
    auto it = std::find_if(m_sequences.begin(), m_sequences.end(),
                           [id](const RunningSequence& s) { return s.id == id; });
    if (it == m_sequences.end()) return;
    // A sequence may stop itself while its own frame is running, so the frame is moved out and
    // handed to the scheduler rather than destroyed by the erase.
    Sequence doomed = std::move(it->sequence);
    m_sequences.erase(it);
    GetWorld().GetScheduler().Bury(std::move(doomed));
}

void Component::StopSequences(const std::string& tag) {
    std::vector<Sequence> doomed;
    std::erase_if(m_sequences, [&](RunningSequence& s) {
        if (s.tag != tag) return false;
        doomed.push_back(std::move(s.sequence));
        return true;
    });
    for (auto& s : doomed) GetWorld().GetScheduler().Bury(std::move(s));
}

void Component::StopAllSequences() {
    std::vector<RunningSequence> doomed = std::move(m_sequences);
    m_sequences.clear();
    for (auto& s : doomed) GetWorld().GetScheduler().Bury(std::move(s.sequence));
}

bool Component::IsSequenceRunning(uint64_t id) const {
    for (const auto& s : m_sequences)
        if (s.id == id) return !s.sequence.Done();
    return false;
}

size_t Component::RunningSequenceCount() const {
    return static_cast<size_t>(std::count_if(m_sequences.begin(), m_sequences.end(),
                                             [](const RunningSequence& s) { return !s.sequence.Done(); }));
}

void Component::RegisterCall(const std::string& name, std::function<void()> operation) {
    m_operations[name] = std::move(operation);
}

void Component::CallLater(const std::string& name, float delaySeconds) {
    if (!m_operations.count(name)) {
        Log::Warning("CallLater: '" + name + "' is not a registered operation of " + m_object->name);
        return;
    }
    Ref<Component> self(this);
    // The callback needs the id that AddCall returns only after the lambda is made, so both share
    // a cell that is filled in afterwards.
    auto idHolder = std::make_shared<uint64_t>(0);
    const uint64_t id = GetWorld().GetScheduler().AddCall(
        [self, name, idHolder] {
            if (Component* c = self.Get()) c->InvokeCall(name, *idHolder);
        },
        SecondsToMicros(delaySeconds));
    *idHolder = id;
    m_pendingCalls.emplace(name, id);
}

void Component::InvokeCall(const std::string& name, uint64_t callId) {
    // Several calls may wait under one name, so the id picks the entry that fired. It goes before
    // the operation runs, so an operation that calls CallLater on its own name adds a fresh entry
    // that survives.
    auto range = m_pendingCalls.equal_range(name);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == callId) {
            m_pendingCalls.erase(it);
            break;
        }
    }
    if (m_destroyed) return;
    auto op = m_operations.find(name);
    if (op != m_operations.end()) {
        auto fn = op->second;  // the operation may re-register itself
        fn();
    }
}

void Component::CancelCalls(const std::string& name) {
    auto range = m_pendingCalls.equal_range(name);
    for (auto it = range.first; it != range.second; ++it) GetWorld().GetScheduler().Cancel(it->second);
    m_pendingCalls.erase(name);
}

void Component::CancelAllCalls() {
    for (auto& [name, id] : m_pendingCalls) GetWorld().GetScheduler().Cancel(id);
    m_pendingCalls.clear();
}

bool Component::IsCallPending(const std::string& name) const {
    return m_pendingCalls.count(name) != 0;
}

}  // namespace rv
