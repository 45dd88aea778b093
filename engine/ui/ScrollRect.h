#pragma once
#include <glm/vec2.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace rv {

class RectTransform;

enum class ScrollMovement {
    Unrestricted,  // content may be dragged anywhere
    Clamped,       // content never leaves a gap in the viewport
};

// A scroll view: content (a child of the viewport, usually sized by a layout
// group and a ContentSizeFitter) moved by dragging, with the glide after a
// flick slowing by decelerationRate per second. Put a Mask on the viewport to
// clip the content to it. Motion runs in unscaled time, so lists scroll in a
// paused game too.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // unset: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity left after one second
    float scrollSensitivity = 30.0f;  // canvas units per wheel step
    Event<glm::vec2> onValueChanged;  // the normalized position

    // Canvas units per second, of the content's anchored position.
    glm::vec2 velocity{0.0f};

    // A new content stops any glide and drag in progress.
    void SetContent(RectTransform* newContent);
    void StopMovement();
    bool IsDragging() const { return m_dragging; }

    // 0 shows the left or bottom end of the content, 1 the right or top end.
    glm::vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);

    // The glide and the bounds, once per frame after layout (UISystem).
    void LateStep(float realDeltaSeconds);

    void OnInitializePotentialDrag(const PointerEventData&) override;
    void OnBeginDrag(const PointerEventData&) override;
    void OnDrag(const PointerEventData&) override;
    void OnEndDrag(const PointerEventData&) override;
    void OnScroll(const PointerEventData&) override;

private:
    RectTransform* Viewport() const;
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
