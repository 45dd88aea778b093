#pragma once
#include "engine/prefs/PrefsStore.h"

namespace rv {

// The process-wide current store: the runtime's singleton through which the
// game's static accessors reach saved state. The application (or a test)
// owns the store and makes it current; Prefs never owns it. With none set,
// Current() hands out an in-memory store and says so once in the log.
class Prefs {
  public:
    static PrefsStore& Current();
    // Returns the store that was current before (null: the fallback).
    static PrefsStore* SetCurrent(PrefsStore* store);
    static bool HasCurrent();
};

// Makes a store current for its lifetime, then puts the previous one back.
class ScopedPrefs {
  public:
    explicit ScopedPrefs(PrefsStore& store) : m_previous(Prefs::SetCurrent(&store)) {}
    ~ScopedPrefs() { Prefs::SetCurrent(m_previous); }
    ScopedPrefs(const ScopedPrefs&) = delete;
    ScopedPrefs& operator=(const ScopedPrefs&) = delete;

  private:
    PrefsStore* m_previous;
};

}  // namespace rv
