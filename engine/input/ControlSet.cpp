/*
 * Merges input from many sources into per-frame button and axis state. Feeding calls only record
 * who holds a button and what each source adds to an axis; Latch() turns those records into the
 * values that the readers return, so a change shows after the next Latch(). Holders and lasting
 * values carry over from frame to frame, while press counts and deltas start again at zero.
 */
#include "engine/input/ControlSet.h"

#include <algorithm>

#include "engine/input/ControlNames.h"
#include "engine/runtime/Log.h"

namespace rv {

namespace {

// Keeps at most one entry per source, so a source's new value replaces its old one, and zero
// removes the entry.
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

}  // namespace

ControlSet::ControlSet() {
    for (std::string_view name : controls::ButtonNames()) m_buttons.try_emplace(std::string(name));
    for (std::string_view name : controls::AxisNames()) m_axes.try_emplace(std::string(name));
}

ControlSet::ButtonState& ControlSet::ButtonNamed(std::string_view name) {
    auto it = m_buttons.find(name);
    if (it == m_buttons.end()) it = m_buttons.try_emplace(std::string(name)).first;
    return it->second;
}

ControlSet::AxisState& ControlSet::AxisNamed(std::string_view name) {
    auto it = m_axes.find(name);
    if (it == m_axes.end()) it = m_axes.try_emplace(std::string(name)).first;
    return it->second;
}

void ControlSet::Hold(std::string_view button, InputSource source, bool held) {
    ButtonState& b = ButtonNamed(button);
    auto it = std::find(b.holders.begin(), b.holders.end(), source);
    if (held && it == b.holders.end()) {
        // Only the first holder counts as a press; a second key on the same button adds a holder
        // but no new press.
        if (b.holders.empty()) ++b.downs;
        b.holders.push_back(source);
    } else if (!held && it != b.holders.end()) {
        b.holders.erase(it);
    }
}

void ControlSet::SetAxis(std::string_view axis, InputSource source, float value) {
    Put(AxisNamed(axis).values, source, value);
}

void ControlSet::SetAxisRate(std::string_view axis, InputSource source, float perSecond) {
    Put(AxisNamed(axis).rates, source, perSecond);
}

void ControlSet::AddAxisDelta(std::string_view axis, float delta) {
    AxisNamed(axis).delta += delta;
}

void ControlSet::Release(InputSource source) {
    ReleaseIf([source](InputSource s) { return s == source; });
}

// Press counts and deltas are left alone, so a button pressed and then dropped here before the
// latch still reads pressed for that frame.
void ControlSet::ReleaseIf(const std::function<bool(InputSource)>& which) {
    for (auto& [name, b] : m_buttons) std::erase_if(b.holders, which);
    for (auto& [name, a] : m_axes) {
        std::erase_if(a.values, [&](const auto& p) { return which(p.first); });
        std::erase_if(a.rates, [&](const auto& p) { return which(p.first); });
    }
}

void ControlSet::Latch(float seconds) {
    for (auto& [name, b] : m_buttons) {
        const bool held = !b.holders.empty() || b.downs > 0;
        b.pressed = b.downs > 0;
        // Compares with the last frame's held, so it must run before held is overwritten.
        b.released = b.held && !held;
        b.held = held;
        b.downs = 0;
    }
    for (auto& [name, a] : m_axes) {
        float lasting = 0.0f;
        for (const auto& [source, v] : a.values) lasting += v;
        float moved = a.delta;
        for (const auto& [source, r] : a.rates) moved += r * seconds;
        // Only lasting values are clamped: a key and a stick at 1 each give 1, while a rate of 150
        // over 0.02 seconds adds its full 3.
        a.value = std::clamp(lasting, -1.0f, 1.0f) + moved;
        a.delta = 0.0f;
    }
}

// Looks up without creating, unlike ButtonNamed, so a misspelt read cannot add a control.
const ControlSet::ButtonState* ControlSet::FindButton(std::string_view name) const {
    auto it = m_buttons.find(name);
    if (it != m_buttons.end()) return &it->second;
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
    auto it = m_axes.find(axis);
    if (it != m_axes.end()) return it->second.value;
    WarnUnknown(axis, "axis");
    return 0.0f;
}

void ControlSet::WarnUnknown(std::string_view name, const char* kind) const {
    // insert() reports true only the first time, so a name read every frame is logged once.
    if (m_warned.insert(std::string(name)).second)
        Log::Warning(std::string("Input: no ") + kind + " named '" + std::string(name) +
                     "'; it reads as untouched (see engine/input/ControlNames.h for the names)");
}

}  // namespace rv
