/*
 * Holds one process-wide store pointer and falls back to an in-memory store while that pointer is
 * null.
 */
#include "engine/prefs/Prefs.h"

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/runtime/Log.h"

namespace rv {
namespace {

struct PrefsState {
    PrefsStore* current = nullptr;
    MemoryPrefsStore fallback;
    bool warned = false;
};

PrefsState& State() {
    // Built at the first call, so use during static initialisation does not depend on file order.
    static PrefsState state;
    return state;
}

}  // namespace

PrefsStore& Prefs::Current() {
    auto& state = State();
    if (state.current) return *state.current;
    if (!state.warned) {
        state.warned = true;
        Log::Warning("[Prefs] No preference store was set up; using one in memory, so nothing will be kept.");
    }
    return state.fallback;
}

PrefsStore* Prefs::SetCurrent(PrefsStore* store) {
    auto& state = State();
    PrefsStore* previous = state.current;
    // Values already written to the fallback stay there; none are copied into the new store.
    state.current = store;
    return previous;
}

bool Prefs::HasCurrent() {
    return State().current != nullptr;
}

}  // namespace rv
