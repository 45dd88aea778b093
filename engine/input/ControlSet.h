#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSource.h"

namespace rv {

// A control found once by its name, for whoever reads or feeds it every
// frame: it reaches the control without comparing a name. Valid for the
// ControlSet that gave it, for as long as that set lives.
struct ButtonHandle {
    uint32_t index = UINT32_MAX;
    bool operator==(const ButtonHandle&) const = default;
};
struct AxisHandle {
    uint32_t index = UINT32_MAX;
    bool operator==(const AxisHandle&) const = default;
};

// Named buttons and axes and their state frame by frame. Sources feed it
// between frames; Latch() ends the input of one frame, and the readers then
// see that frame's state until the next Latch().
//
// A press shorter than a frame still counts: the button reads pressed and
// held for that frame and released in the next.
class ControlSet {
  public:
    ControlSet();  // every named control of ControlNames.h

    // The handle of a control; a name not known yet becomes a new control
    // (untouched until something feeds it), as feeding it would.
    ButtonHandle HandleOfButton(std::string_view button);
    AxisHandle HandleOfAxis(std::string_view axis);
    // The handle of a control already known, or one that reads untouched.
    ButtonHandle KnownButton(std::string_view button) const;

    // Feeding. Names not known yet become new controls.
    void Hold(std::string_view button, InputSource source, bool held) {
        Hold(HandleOfButton(button), source, held);
    }
    void Hold(ButtonHandle button, InputSource source, bool held);
    // A lasting contribution, such as a stick's position or a held key (0 removes it).
    void SetAxis(std::string_view axis, InputSource source, float value) {
        SetAxis(HandleOfAxis(axis), source, value);
    }
    void SetAxis(AxisHandle axis, InputSource source, float value);
    // A lasting rate: adds value x seconds to the axis every frame, as a
    // stick turning the view does.
    void SetAxisRate(std::string_view axis, InputSource source, float perSecond);
    // Motion during this frame only (mouse movement, a drag).
    void AddAxisDelta(std::string_view axis, float delta) { AddAxisDelta(HandleOfAxis(axis), delta); }
    void AddAxisDelta(AxisHandle axis, float delta);
    // Everything one source holds or contributes.
    void Release(InputSource source);
    void ReleaseIf(const std::function<bool(InputSource)>& which);

    // Ends one frame of input that lasted `seconds`.
    void Latch(float seconds);

    // Reading. An unknown name reads as not held / 0, with one warning; a
    // handle from another set reads the same.
    bool Held(std::string_view button) const;
    bool Pressed(std::string_view button) const;
    bool Released(std::string_view button) const;
    float Axis(std::string_view axis) const;
    bool Held(ButtonHandle button) const { return Button(button).held; }
    bool Pressed(ButtonHandle button) const { return Button(button).pressed; }
    bool Released(ButtonHandle button) const { return Button(button).released; }
    float Axis(AxisHandle axis) const { return axis.index < m_axes.size() ? m_axes[axis.index].value : 0.0f; }
    bool IsButton(std::string_view name) const { return m_buttonIndex.count(name) > 0; }
    bool IsAxis(std::string_view name) const { return m_axisIndex.count(name) > 0; }
    // Grows whenever a name becomes a new control.
    size_t ButtonCount() const { return m_buttons.size(); }

  private:
    struct ButtonState {
        std::vector<InputSource> holders;
        int downs = 0;  // times it went from free to held since the last latch
        bool held = false, pressed = false, released = false;
    };
    struct AxisState {
        std::vector<std::pair<InputSource, float>> values;
        std::vector<std::pair<InputSource, float>> rates;
        float delta = 0.0f;
        float value = 0.0f;
    };
    const ButtonState& Button(ButtonHandle handle) const {
        return handle.index < m_buttons.size() ? m_buttons[handle.index] : m_untouched;
    }
    const ButtonState* FindButton(std::string_view name) const;
    void WarnUnknown(std::string_view name, const char* kind) const;

    // States by handle; the names lead to the handles.
    std::vector<ButtonState> m_buttons;
    std::vector<AxisState> m_axes;
    std::map<std::string, uint32_t, std::less<>> m_buttonIndex;
    std::map<std::string, uint32_t, std::less<>> m_axisIndex;
    ButtonState m_untouched;
    mutable std::set<std::string, std::less<>> m_warned;
};

}  // namespace rv
