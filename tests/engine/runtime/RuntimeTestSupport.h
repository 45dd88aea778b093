#pragma once
#include <string>
#include <vector>

#include "engine/runtime/World.h"
#include "tests/support/HeadlessWorld.h"

namespace rv::test {

// Records the hooks it receives, in order, into a shared journal.
class Probe : public Component {
  public:
    explicit Probe(std::vector<std::string>* journal, std::string label = "probe")
        : m_journal(journal), m_label(std::move(label)) {}

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    void Note(const std::string& what) {
        if (m_journal) m_journal->push_back(m_label + ":" + what);
    }

  private:
    std::vector<std::string>* m_journal;
    std::string m_label;
};

// A world on a fixed step of 0.02 s with one empty scene loaded.
struct WorldFixture : HeadlessWorld {
    WorldFixture() : HeadlessWorld({.seed = 42, .frameSeconds = 0.02f, .scene = "Empty"}) {}
};

}  // namespace rv::test
