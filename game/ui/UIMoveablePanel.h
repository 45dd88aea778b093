#pragma once
#include <cstdint>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Sequence.h"
#include "engine/ui/WidgetRect.h"

namespace game {

enum class MovingAxis : int32_t { x = 0, y = 1, z = 2 };

// A strip of pages that glides by itself from one child to the next, pausing
// 2 to 5 s on each, and back to the first after the last.
class UIMoveablePanel : public rv::Component {
  public:
    static constexpr float kSnapDistance = 2.0f;

    // Set in the scene.
    MovingAxis axis = MovingAxis::x;
    float speed = 0.3f;  // smoothing time in seconds

    rv::Ref<rv::WidgetRect> movingObject;
    int steps = 0;
    float offset = 0.0f;
    float targetVal = 0.0f;
    float currentVal = 0.0f;
    bool startMoving = false;
    float currentVelocity = 0.0f;

    // The page the panel is heading for or resting on.
    int CurrentPage() const { return m_page; }

    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    float PageSize() const;
    rv::Sequence Cycle();
    int m_page = 0;
};

}  // namespace game
