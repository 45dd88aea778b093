#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSource.h"

namespace rv {

// Named buttons and axes and their state frame by frame. Sources feed it
// between frames; Latch() ends the input of one frame, and the readers then
// see that frame's state until the next Latch().
//
// A press shorter than a frame still counts: the button reads pressed and
// held for that frame and released in the next.
class ControlSet {
  public:
    ControlSet();  // every named control of ControlNames.h

    // Feeding. Names not known yet become new controls.
    void Hold(std::string_view button, InputSource source, bool held);
    // A lasting contribution, such as a stick's position or a held key (0 removes it).
    void SetAxis(std::string_view axis, InputSource source, float value);
    // A lasting rate: adds value x seconds to the axis every frame, as a
    // stick turning the view does.
    void SetAxisRate(std::string_view axis, InputSource source, float perSecond);
    // Motion during this frame only (mouse movement, a drag).
    void AddAxisDelta(std::string_view axis, float delta);
    // Everything one source holds or contributes.
    void Release(InputSource source);
    void ReleaseIf(const std::function<bool(InputSource)>& which);

    // Ends one frame of input that lasted `seconds`.
    void Latch(float seconds);

    // Reading. An unknown name reads as not held / 0, with one warning.
    bool Held(std::string_view button) const;
    bool Pressed(std::string_view button) const;
    bool Released(std::string_view button) const;
    float Axis(std::string_view axis) const;
    bool IsButton(std::string_view name) const { return m_buttons.count(name) > 0; }
    bool IsAxis(std::string_view name) const { return m_axes.count(name) > 0; }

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
    ButtonState& ButtonNamed(std::string_view name);
    AxisState& AxisNamed(std::string_view name);
    const ButtonState* FindButton(std::string_view name) const;
    void WarnUnknown(std::string_view name, const char* kind) const;

    std::map<std::string, ButtonState, std::less<>> m_buttons;
    std::map<std::string, AxisState, std::less<>> m_axes;
    mutable std::set<std::string, std::less<>> m_warned;
};

}  // namespace rv
