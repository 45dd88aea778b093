/*
 * Converts between anchors, pivot and offsets on one side and actual rectangles on the other.
 * RectIn is pure arithmetic on a given parent rectangle, while the other rectangle getters resolve
 * the frame through the hierarchy. The setters write the fields so that RectIn yields the
 * requested edges or size.
 */
#include "engine/ui/RectTransform.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/WidgetFrame.h"

namespace rv {

Rect RectTransform::RectIn(const Rect& parentRect) const {
    const glm::vec2 parentSize = parentRect.Size();
    // In a parent from 0 to 200, anchors 0 and 1, sizeDelta -20, pivot 0.5 and no anchored
    // position give size 180 around 100, so 10 to 190.
    const glm::vec2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    const glm::vec2 anchorReference =
        parentRect.min + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
    const glm::vec2 min = anchorReference + anchoredPosition - size * pivot;
    return {min, min + size};
}

Rect RectTransform::ScreenRect() const {
    return ResolveFrame(Object(), ScreenOf(GetWorld())).ScreenRect();
}

Rect RectTransform::LocalRect() const {
    return ResolveFrame(Object(), ScreenOf(GetWorld())).local;
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    // An empty parent makes SetSizeWithCurrentAnchors store the size unchanged.
    if (!parent) return {};
    // The root canvas's own rectangle is the screen, whatever its RectTransform says.
    return ResolveFrame(*parent, ScreenOf(GetWorld())).local;
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::Stretch(float left, float right, float top, float bottom) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    // With stretched anchors the insets are the rectangle's offsets from the
    // parent's edges; express them through sizeDelta and the pivot.
    sizeDelta = glm::vec2(-(left + right), -(top + bottom));
    // Insets of 10 left and 30 right with pivot 0.5 give sizeDelta -40 and position -10.
    anchoredPosition = glm::vec2(left - (left + right) * pivot.x, bottom - (top + bottom) * pivot.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    const glm::vec2 parentSize = ParentRect().Size();
    sizeDelta[a] = size - parentSize[a] * (anchorMax[a] - anchorMin[a]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int a = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool farEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = farEnd ? 1.0f : 0.0f;
    anchorMin[a] = anchor;
    anchorMax[a] = anchor;
    sizeDelta[a] = size;
    // The position refers to the pivot, not the edge. A top inset of 10 with size 40 and pivot 0.5
    // gives -30, which puts the upper edge 10 below the parent's.
    anchoredPosition[a] = farEnd ? -inset - size * (1.0f - pivot[a]) : inset + size * pivot[a];
}

RectTransform& EnsureRectTransform(SceneObject& object) {
    if (auto* rect = object.Get<RectTransform>()) return *rect;
    return object.Add<RectTransform>();
}

}  // namespace rv
