/*
 * Keeps each button and axis as a record in a vector, with a name map leading to its slot, and
 * turns what the sources feed in between frames into one steady state per frame. Hold, SetAxis,
 * SetAxisRate and AddAxisDelta only change the pending part of a record; Latch folds that part
 * into the values the readers return. A feed therefore shows up only after the next Latch.
 */
#include "engine/input/ControlSet.h"

#include <algorithm>

#include "engine/input/ControlNames.h"
#include "engine/runtime/Log.h"

namespace rv {

namespace {

// Keeps at most one entry per source and drops it at zero, so the list holds just the sources now
// contributing.
template <class Pairs>
void Put(Pairs& pairs, InputSource source, float value) {
    auto it = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == source; });
    if (value == 0.0f) {
        if (it != pairs.end()) pairs.erase(it);
    } else if (it != pairs.end()) {
        it->second = value;
    } else {
        pairs.emplace_back(source, value);
    }
}

// The index of `name`, a new one (with a fresh state) when it is not known yet.
template <class States>
uint32_t IndexOf(std::map<std::string, uint32_t, std::less<>>& index, States& states, std::string_view name) {
    auto it = index.find(name);
    if (it != index.end()) return it->second;
    // Records are only ever appended, so a slot number stays good while the vector grows.
    const auto slot = static_cast<uint32_t>(states.size());
    states.emplace_back();
    index.emplace(std::string(name), slot);
    return slot;
}

}  // namespace

// Registering the standard names up front lets them be read before anything feeds them, without a
// warning.
ControlSet::ControlSet() {
    for (std::string_view name : controls::ButtonNames()) HandleOfButton(name);
    for (std::string_view name : controls::AxisNames()) HandleOfAxis(name);
}

ButtonHandle ControlSet::HandleOfButton(std::string_view button) {
    return {IndexOf(m_buttonIndex, m_buttons, button)};
}

ButtonHandle ControlSet::KnownButton(std::string_view button) const {
    auto it = m_buttonIndex.find(button);
    return it != m_buttonIndex.end() ? ButtonHandle{it->second} : ButtonHandle{};
}

AxisHandle ControlSet::HandleOfAxis(std::string_view axis) {
    return {IndexOf(m_axisIndex, m_axes, axis)};
}

void ControlSet::Hold(ButtonHandle button, InputSource source, bool held) {
    // A default handle holds UINT32_MAX, so it fails this check and the feed is ignored.
    if (button.index >= m_buttons.size()) return;
    ButtonState& b = m_buttons[button.index];
    auto it = std::find(b.holders.begin(), b.holders.end(), source);
    if (held && it == b.holders.end()) {
        // Only the first holder counts as a press. A second source joining adds none, and the
        // button stays down until the last one lets go.
        if (b.holders.empty()) ++b.downs;
        b.holders.push_back(source);
    } else if (!held && it != b.holders.end()) {
        b.holders.erase(it);
    }
}

void ControlSet::SetAxis(AxisHandle axis, InputSource source, float value) {
    if (axis.index < m_axes.size()) Put(m_axes[axis.index].values, source, value);
}

void ControlSet::SetAxisRate(std::string_view axis, InputSource source, float perSecond) {
    Put(m_axes[HandleOfAxis(axis).index].rates, source, perSecond);
}

void ControlSet::AddAxisDelta(AxisHandle axis, float delta) {
    if (axis.index < m_axes.size()) m_axes[axis.index].delta += delta;
}

void ControlSet::Release(InputSource source) {
    ReleaseIf([source](InputSource s) { return s == source; });
}

// Leaves `downs` and `delta` alone, so a press or motion already made since the last Latch still
// counts for one frame.
void ControlSet::ReleaseIf(const std::function<bool(InputSource)>& which) {
    for (ButtonState& b : m_buttons) std::erase_if(b.holders, which);
    for (AxisState& a : m_axes) {
        std::erase_if(a.values, [&](const auto& p) { return which(p.first); });
        std::erase_if(a.rates, [&](const auto& p) { return which(p.first); });
    }
}

void ControlSet::Latch(float seconds) {
    for (ButtonState& b : m_buttons) {
        // Down and up between two latches leaves no holders but downs = 1: this frame reads
        // pressed and held, the next reads released.
        const bool held = !b.holders.empty() || b.downs > 0;
        b.pressed = b.downs > 0;
        b.released = b.held && !held;
        b.held = held;
        b.downs = 0;
    }
    for (AxisState& a : m_axes) {
        float lasting = 0.0f;
        for (const auto& [source, v] : a.values) lasting += v;
        float moved = a.delta;
        for (const auto& [source, r] : a.rates) moved += r * seconds;
        // Only the lasting part is clamped: two sources at 1.0 with a delta of 0.3 give 1.3, not
        // 2.3.
        a.value = std::clamp(lasting, -1.0f, 1.0f) + moved;
        a.delta = 0.0f;
    }
}

const ControlSet::ButtonState* ControlSet::FindButton(std::string_view name) const {
    auto it = m_buttonIndex.find(name);
    // The pointer is good only until a new button makes the vector grow.
    if (it != m_buttonIndex.end()) return &m_buttons[it->second];
    WarnUnknown(name, "button");
    return nullptr;
}

bool ControlSet::Held(std::string_view button) const {
    const ButtonState* b = FindButton(button);
    return b && b->held;
}

bool ControlSet::Pressed(std::string_view button) const {
    const ButtonState* b = FindButton(button);
    return b && b->pressed;
}

bool ControlSet::Released(std::string_view button) const {
    const ButtonState* b = FindButton(button);
    return b && b->released;
}

float ControlSet::Axis(std::string_view axis) const {
    auto it = m_axisIndex.find(axis);
    if (it != m_axisIndex.end()) return m_axes[it->second].value;
    WarnUnknown(axis, "axis");
    return 0.0f;
}

void ControlSet::WarnUnknown(std::string_view name, const char* kind) const {
    // insert reports true only for a new name, so a reader polling every frame logs once. Buttons
    // and axes share this set.
    if (m_warned.insert(std::string(name)).second)
        Log::Warning(std::string("Input: no ") + kind + " named '" + std::string(name) +
                     "'; it reads as untouched (see engine/input/ControlNames.h for the names)");
}

}  // namespace rv
