/*
 * Turns code calls and pointer positions into a value held within a range, and moves the fill and
 * handle to match. Setters, range changes and pointer input all end in Set, which constrains the
 * value, stores it, updates the visuals and then notifies. A pointer position first becomes a
 * fraction of the track's length, then a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/WidgetRect.h"

namespace rv {

namespace {
bool Horizontal(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
}  // namespace

// Rounding after the clamp cannot leave the range, because SetRange rounds the bounds too: in 0 to
// 10, 12.4 gives 10 and 3.6 gives 4.
float Slider::Constrain(float v) const {
    v = std::clamp(v, m_min, m_max);
    return m_wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    const float constrained = Constrain(v);
    // The visuals follow even an unchanged value, since the range may have moved: 5 sits at 0.5 in
    // 0 to 10 but at 0.25 in 0 to 20.
    if (constrained == m_value) {
        UpdateVisuals();
        return;
    }
    m_value = constrained;
    UpdateVisuals();
    if (notify) valueChanged.Emit(m_value);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueQuietly(float v) {
    Set(v, false);
}

void Slider::SetRange(float minValue, float maxValue) {
    if (std::isnan(minValue) || std::isnan(maxValue)) return;
    if (minValue > maxValue) std::swap(minValue, maxValue);
    if (m_wholeNumbers) {
        minValue = std::round(minValue);
        maxValue = std::round(maxValue);
    }
    m_min = minValue;
    m_max = maxValue;
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool on) {
    m_wholeNumbers = on;
    SetRange(m_min, m_max);
}

float Slider::GetNormalizedValue() const {
    if (m_max == m_min) return 0.0f;
    return (m_value - m_min) / (m_max - m_min);
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) return;
    t = std::clamp(t, 0.0f, 1.0f);
    SetValue(m_min + (m_max - m_min) * t);
}

void Slider::UpdateVisuals() {
    const int a = Horizontal(direction) ? 0 : 1;
    const bool reversed = Reversed(direction);
    const float t = GetNormalizedValue();
    if (WidgetRect* fill = fillRect.Get()) {
        // At t = 0.3 the fill spans 0 to 0.3 of its parent, or 0.7 to 1 when reversed.
        fill->anchorBottomLeft[a] = reversed ? 1.0f - t : 0.0f;
        fill->anchorTopRight[a] = reversed ? 1.0f : t;
    }
    if (WidgetRect* handle = handleRect.Get()) {
        handle->anchorBottomLeft[a] = reversed ? 1.0f - t : t;
        handle->anchorTopRight[a] = handle->anchorBottomLeft[a];
    }
}

void Slider::SetFromPointer(const PointerEvent& data) {
    const WidgetRect* track = trackRect.Get();
    if (!track) track = Get<WidgetRect>();
    if (!track) return;
    const Rect r = track->ScreenRect();
    const int a = Horizontal(direction) ? 0 : 1;
    const float length = r.max[a] - r.min[a];
    // Written as a negation so that a NaN length is refused along with zero.
    if (!(length > 0.0f)) return;
    const float t = (data.position[a] - r.min[a]) / length;
    SetNormalizedValue(Reversed(direction) ? 1.0f - t : t);
}

void Slider::OnPointerPressed(const PointerEvent& data) {
    // A press made while insensitive stays ignored for its whole drag.
    m_pressed = IsSensitive();
    if (m_pressed) SetFromPointer(data);
}

void Slider::OnPointerReleased(const PointerEvent&) {
    m_pressed = false;
}

void Slider::OnDragged(const PointerEvent& data) {
    if (m_pressed && IsSensitive()) SetFromPointer(data);
}

}  // namespace rv
