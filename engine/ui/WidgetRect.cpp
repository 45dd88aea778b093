#include "engine/ui/WidgetRect.h"

#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetFrame.h"

namespace rv {

namespace {

// The screen, with the widgets laid out: a layout left pending by the frame
// runs before anyone reads where a widget ended up.
ScreenInfo LaidOutScreen(const World& world) {
    UISystem* ui = world.GetSubsystem<UISystem>();
    if (!ui) return ScreenInfo{};
    ui->EnsureLayout();
    return ui->Screen();
}

}  // namespace

Rect WidgetRect::RectIn(const Rect& parentRect) const {
    const glm::vec2 parentSize = parentRect.Size();
    // With a parent from 0 to 200, anchors 0 and 1, sizeOffset -20 and placement point 0.5, the
    // size is 180 around 100, so the widget runs from 10 to 190.
    const glm::vec2 size = parentSize * (anchorTopRight - anchorBottomLeft) + sizeOffset;
    const glm::vec2 anchorReference =
        parentRect.min +
        parentSize * (anchorBottomLeft + (anchorTopRight - anchorBottomLeft) * placementPoint);
    const glm::vec2 min = anchorReference + anchoredPosition - size * placementPoint;
    return {min, min + size};
}

Rect WidgetRect::ScreenRect() const {
    return ResolveFrame(Object(), LaidOutScreen(GetWorld())).ScreenRect();
}

Rect WidgetRect::LocalRect() const {
    return ResolveFrame(Object(), LaidOutScreen(GetWorld())).local;
}

Rect WidgetRect::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    if (!parent) return {};
    // The root canvas's own rectangle is the screen, whatever its WidgetRect says.
    return ResolveFrame(*parent, LaidOutScreen(GetWorld())).local;
}

void WidgetRect::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorBottomLeft = min;
    anchorTopRight = max;
}

void WidgetRect::Stretch(float left, float right, float top, float bottom) {
    anchorBottomLeft = glm::vec2(0.0f);
    anchorTopRight = glm::vec2(1.0f);
    // With stretched anchors the insets are the rectangle's offsets from the
    // parent's edges; express them through sizeOffset and the placementPoint.
    sizeOffset = glm::vec2(-(left + right), -(top + bottom));
    // Insets of 10 left and 30 right with placement point 0.5 give sizeOffset -40 and position
    // -10, which in a parent 200 wide is 10 to 170. Changing placementPoint afterwards shifts the
    // widget.
    anchoredPosition =
        glm::vec2(left - (left + right) * placementPoint.x, bottom - (top + bottom) * placementPoint.y);
}

void WidgetRect::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    const glm::vec2 parentSize = ParentRect().Size();
    // Holds for the parent's present size only; where the anchors differ, the widget still
    // stretches with it later.
    sizeOffset[a] = size - parentSize[a] * (anchorTopRight[a] - anchorBottomLeft[a]);
}

void WidgetRect::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int a = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool farEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = farEnd ? 1.0f : 0.0f;
    anchorBottomLeft[a] = anchor;
    anchorTopRight[a] = anchor;
    sizeOffset[a] = size;
    // At the far edge the offset counts backwards: inset 10, size 50 and placement point 0.5 give
    // -35, so in a parent 200 wide the widget ends at 190.
    anchoredPosition[a] =
        farEnd ? -inset - size * (1.0f - placementPoint[a]) : inset + size * placementPoint[a];
}

WidgetRect& EnsureWidgetRect(SceneObject& object) {
    if (auto* rect = object.Get<WidgetRect>()) return *rect;
    return object.Add<WidgetRect>();
}

}  // namespace rv
