/*
 * Keeps one character's parameters, pending triggers and state name, and logs what it was asked to
 * do. Each setter updates its own container first and then calls Record, which stamps the entry
 * with the frame count; the bool, float and int setters go through Store and log nothing when the
 * value is unchanged. Triggers wait in a set until ConsumeTrigger or ResetTrigger takes them out.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>

#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

namespace rv {

namespace {
template <class Map, class V>
V Lookup(const Map& map, const std::string& name, V fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

// Sets the parameter; false when it already held that value. Characters set
// their parameters every frame, and only a change is worth a history entry.
template <class Map, class V>
bool Store(Map& map, const std::string& name, V value) {
    auto [it, added] = map.try_emplace(name, value);
    // A first set counts as a change even when it equals the fallback: setting an unknown flag to
    // false is recorded.
    if (added) return true;
    if constexpr (std::is_floating_point_v<V>) {
        // Comparing bits makes a repeated NaN equal to itself, where == would report a change
        // every frame. In turn, 0.0 and -0.0 count as different.
        if (std::bit_cast<uint32_t>(it->second) == std::bit_cast<uint32_t>(value)) return false;
    } else if (it->second == value) {
        return false;
    }
    it->second = value;
    return true;
}
}  // namespace

void Animator::Record(Change::Kind kind, const std::string& name, float value) {
    // Characters set parameters every frame; keep only the recent past.
    if (m_history.size() >= kHistoryLimit) m_history.pop_front();
    m_history.push_back({kind, name, value, GetTime().frameCount});
}

void Animator::SetController(std::string controllerName) {
    m_controller = std::move(controllerName);
    m_triggers.clear();
    m_bools.clear();
    m_floats.clear();
    m_ints.clear();
    m_state.clear();
    Record(Change::Kind::Controller, m_controller, 0.0f);
}

void Animator::FireTrigger(const std::string& name) {
    // Firing twice before a consume leaves one pending trigger but two history entries:
    // ConsumeTrigger succeeds once, CountTriggers gives 2.
    m_triggers.insert(name);
    Record(Change::Kind::Trigger, name, 1.0f);
}

void Animator::ResetTrigger(const std::string& name) {
    m_triggers.erase(name);
    Record(Change::Kind::ResetTrigger, name, 0.0f);
}

bool Animator::ConsumeTrigger(const std::string& name) {
    return m_triggers.erase(name) != 0;
}

void Animator::SetFlag(const std::string& name, bool value) {
    if (!Store(m_bools, name, value)) return;
    Record(Change::Kind::Bool, name, value ? 1.0f : 0.0f);
}

bool Animator::Flag(const std::string& name) const {
    return Lookup(m_bools, name, false);
}

void Animator::SetNumber(const std::string& name, float value) {
    if (!Store(m_floats, name, value)) return;
    Record(Change::Kind::Float, name, value);
}

float Animator::Number(const std::string& name) const {
    return Lookup(m_floats, name, 0.0f);
}

void Animator::SetWhole(const std::string& name, int value) {
    if (!Store(m_ints, name, value)) return;
    // A float holds whole numbers exactly only up to 16777216, so larger ones may be rounded in
    // the history; m_ints keeps the exact value.
    Record(Change::Kind::Int, name, static_cast<float>(value));
}

int Animator::Whole(const std::string& name) const {
    return Lookup(m_ints, name, 0);
}

void Animator::Play(const std::string& state) {
    m_state = state;
    Record(Change::Kind::Play, state, 0.0f);
}

// Counts within the history only, so entries pushed out by the limit or cleared no longer count.
int Animator::CountTriggers(const std::string& name) const {
    return static_cast<int>(std::count_if(m_history.begin(), m_history.end(), [&](const Change& c) {
        return c.kind == Change::Kind::Trigger && c.name == name;
    }));
}

}  // namespace rv
