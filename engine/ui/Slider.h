#pragma once
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Pressable.h"

namespace rv {

class WidgetRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, set by code or by pressing and
// dragging along the track. The value always lies within the range; changing
// the range moves it inside. Listeners hear every change of the value,
// whoever made it, and nothing when a set leaves it where it was.
class Slider : public Pressable, public PointerListener, public DragListener {
  public:
    Event<float> valueChanged;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Optional visuals the slider keeps in step: the fill stretches from the
    // start to the value, the handle sits on the value.
    Ref<WidgetRect> fillRect;
    Ref<WidgetRect> handleRect;
    // The rectangle pointer positions are measured on; unset: the slider's own.
    Ref<WidgetRect> trackRect;

    float GetValue() const { return m_value; }
    void SetValue(float v);
    void SetValueQuietly(float v);
    float GetMinValue() const { return m_min; }
    float GetMaxValue() const { return m_max; }
    // A reversed range is put the right way round.
    void SetRange(float minValue, float maxValue);
    bool GetWholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool on);
    // 0 at the minimum, 1 at the maximum.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float t);

    void UpdateVisuals();

    void OnPointerPressed(const PointerEvent&) override;
    void OnPointerReleased(const PointerEvent&) override;
    void OnDragged(const PointerEvent&) override;
    void OnFirstFrame() override { UpdateVisuals(); }

  private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEvent& data);

    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
};

}  // namespace rv
