#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "engine/runtime/Component.h"

namespace rv {

// What a character's animation state machine is told: named triggers and
// bool, float and int parameters of one controller. Enabled means playing.
// The state machine that reads them (the character layer) consumes triggers
// as it takes their transitions; the renderer poses models from it. A
// history of the latest changes lets tests see what was asked, in order.
class Animator : public Component {
  public:
    struct Change {
        enum class Kind { Controller, Trigger, ResetTrigger, Bool, Float, Int, Play };
        Kind kind;
        std::string name;
        float value = 0.0f;  // the bool (0/1), float or int set
        int64_t frame = 0;
    };
    static constexpr size_t kHistoryLimit = 256;

    float speed = 1.0f;

    // A new controller starts from fresh parameters, as a swapped rig does.
    void SetController(std::string controllerName);
    const std::string& Controller() const { return m_controller; }

    void FireTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return m_triggers.count(name) != 0; }
    // True once per FireTrigger: clears the trigger when it was set.
    bool ConsumeTrigger(const std::string& name);

    void SetFlag(const std::string& name, bool value);
    bool Flag(const std::string& name) const;
    void SetNumber(const std::string& name, float value);
    float Number(const std::string& name) const;
    void SetWhole(const std::string& name, int value);
    int Whole(const std::string& name) const;

    // Jumps to a named state.
    void Play(const std::string& state);
    const std::string& CurrentState() const { return m_state; }

    bool IsPlaying() const { return IsActive(); }

    // The latest changes, oldest first (at most kHistoryLimit). Setting a
    // parameter to the value it already holds is not a change.
    const std::deque<Change>& History() const { return m_history; }
    int CountTriggers(const std::string& name) const;
    void ClearHistory() { m_history.clear(); }

  private:
    void Record(Change::Kind kind, const std::string& name, float value);

    std::string m_controller;
    std::string m_state;
    std::set<std::string> m_triggers;
    std::map<std::string, bool> m_bools;
    std::map<std::string, float> m_floats;
    std::map<std::string, int> m_ints;
    std::deque<Change> m_history;
};

}  // namespace rv
