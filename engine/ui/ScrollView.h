#pragma once
#include <glm/vec2.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace rv {

class WidgetRect;

enum class ScrollMovement {
    Unrestricted,  // content may be dragged anywhere
    Clamped,       // content never leaves a gap in the viewport
};

// A scroll view: content (a child of the viewport, usually sized by a layout
// group and a FitToContent) moved by dragging, with the glide after a
// flick slowing by glideKept per second. Put a ClipArea on the viewport to
// clip the content to it. Motion runs in unscaled time, so lists scroll in a
// paused game too.
class ScrollView : public Component, public DragListener, public WheelListener {
  public:
    Ref<WidgetRect> content;
    Ref<WidgetRect> viewport;  // unset: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Clamped;
    bool inertia = true;
    float glideKept = 0.135f;         // velocity left after one second
    float scrollSensitivity = 30.0f;  // canvas units per wheel step
    Event<glm::vec2> valueChanged;    // the normalized position

    // Canvas units per second, of the content's anchored position.
    glm::vec2 velocity{0.0f};

    // A new content stops any glide and drag in progress.
    void SetContent(WidgetRect* newContent);
    void StopMovement();
    bool IsDragging() const { return m_dragging; }

    // 0 shows the left or bottom end of the content, 1 the right or top end.
    glm::vec2 ScrollFraction() const;
    void SetScrollFraction(glm::vec2 position);

    // The glide and the bounds, once per frame after layout (UISystem).
    void LateStep(float realDeltaSeconds);

    void OnPressBeforeDrag(const PointerEvent&) override;
    void OnDragStarted(const PointerEvent&) override;
    void OnDragged(const PointerEvent&) override;
    void OnDragEnded(const PointerEvent&) override;
    void OnWheel(const PointerEvent&) override;

  private:
    WidgetRect* Viewport() const;
    // Screen pixels per unit of the content's anchored position.
    glm::vec2 ContentScale() const;
    // How far (in content units) the content must move to leave no gap.
    glm::vec2 BoundsOffset() const;
    void MoveContentTo(glm::vec2 position);

    bool m_dragging = false;
    glm::vec2 m_dragStartPointer{0.0f};
    glm::vec2 m_dragStartContent{0.0f};
    glm::vec2 m_previousPosition{0.0f};
    bool m_hasPrevious = false;
};

}  // namespace rv
