/*
 * Moves a content rectangle behind a viewport in response to drags, the wheel, a requested
 * fraction or a glide. All of these go through MoveContentTo, which applies the enabled axes,
 * pulls the content back within bounds and reports a change. Drag handlers only set positions;
 * LateStep derives the velocity from how far the content moved between frames and uses it for the
 * glide once the drag ends. Rectangles are compared in screen pixels, and ContentScale turns the
 * differences into the content's own units.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/World.h"
#include "engine/ui/WidgetFrame.h"
#include "engine/ui/WidgetRect.h"

namespace rv {

namespace {
constexpr float kStopSpeed = 1.0f;  // canvas units per second below which a glide ends
}

WidgetRect* ScrollView::Viewport() const {
    if (WidgetRect* v = viewport.Get()) return v;
    return Get<WidgetRect>();
}

glm::vec2 ScrollView::ContentScale() const {
    const WidgetRect* c = content.Get();
    const SceneObject* parent = c ? c->Object().Parent() : nullptr;
    if (!parent) return glm::vec2(1.0f);
    const glm::vec2 s = ResolveFrame(*parent, ScreenOf(GetWorld())).scale;
    // Callers divide by this, so a zero scale is replaced by 1.
    return {s.x != 0.0f ? s.x : 1.0f, s.y != 0.0f ? s.y : 1.0f};
}

glm::vec2 ScrollView::BoundsOffset() const {
    glm::vec2 offset(0.0f);
    const WidgetRect* c = content.Get();
    const WidgetRect* v = Viewport();
    if (!c || !v || movement == ScrollMovement::Unrestricted) return offset;
    const Rect contentRect = c->ScreenRect();
    const Rect viewRect = v->ScreenRect();
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        float lo = contentRect.min[a];
        float hi = contentRect.max[a];
        const float excess = viewRect.Size()[a] - (hi - lo);
        // Content smaller than the view sits where its placementPoint puts it.
        if (excess > 0.0f) {
            // Widens the range to the view's length, so at most one side can show a gap. For a
            // view of 0 to 100 and content at 20 to 60, placementPoint 0 gives 20 to 120 and an
            // offset of -20, moving the content to 0 to 40.
            lo -= excess * c->placementPoint[a];
            hi += excess * (1.0f - c->placementPoint[a]);
        }
        if (lo > viewRect.min[a])
            offset[a] = viewRect.min[a] - lo;
        else if (hi < viewRect.max[a])
            offset[a] = viewRect.max[a] - hi;
    }
    return offset / ContentScale();
}

void ScrollView::MoveContentTo(glm::vec2 position) {
    WidgetRect* c = content.Get();
    if (!c) return;
    const glm::vec2 before = c->anchoredPosition;
    if (horizontal) c->anchoredPosition.x = position.x;
    if (vertical) c->anchoredPosition.y = position.y;
    // The new position must be stored first, because BoundsOffset measures the content where it
    // now stands.
    c->anchoredPosition += BoundsOffset();
    if (c->anchoredPosition != before) valueChanged.Emit(ScrollFraction());
}

void ScrollView::SetContent(WidgetRect* newContent) {
    content.Reset(newContent);
    StopMovement();
    m_dragging = false;
    // The old content's last position would otherwise count as movement of the new one and produce
    // a false speed.
    m_hasPrevious = false;
}

void ScrollView::StopMovement() {
    velocity = glm::vec2(0.0f);
}

glm::vec2 ScrollView::ScrollFraction() const {
    glm::vec2 out(0.0f);
    const WidgetRect* c = content.Get();
    const WidgetRect* v = Viewport();
    if (!c || !v) return out;
    const Rect contentRect = c->ScreenRect();
    const Rect viewRect = v->ScreenRect();
    for (int a = 0; a < 2; ++a) {
        const float hidden = contentRect.Size()[a] - viewRect.Size()[a];
        // Content that fits has nothing to scroll, so the result is just one end or the other.
        if (hidden <= 0.0f)
            out[a] = viewRect.min[a] > contentRect.min[a] ? 1.0f : 0.0f;
        else
            out[a] = (viewRect.min[a] - contentRect.min[a]) / hidden;
    }
    return out;
}

void ScrollView::SetScrollFraction(glm::vec2 position) {
    WidgetRect* c = content.Get();
    const WidgetRect* v = Viewport();
    if (!c || !v) return;
    const Rect contentRect = c->ScreenRect();
    const Rect viewRect = v->ScreenRect();
    const glm::vec2 scale = ContentScale();
    glm::vec2 target = c->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
        const float hidden = contentRect.Size()[a] - viewRect.Size()[a];
        // An axis that fits, or is given as NaN, keeps its current position.
        if (hidden <= 0.0f || std::isnan(position[a])) continue;
        // With a view starting at 0 and 300 units of content in a view of 100, a fraction of 0.25
        // hides 50 of the 200 spare units, so the content starts at -50.
        const float wantedMin = viewRect.min[a] - std::clamp(position[a], 0.0f, 1.0f) * hidden;
        target[a] += (wantedMin - contentRect.min[a]) / scale[a];
    }
    MoveContentTo(target);
}

void ScrollView::LateStep(float dt) {
    WidgetRect* c = content.Get();
    if (!c) return;
    if (!horizontal) velocity.x = 0.0f;
    if (!vertical) velocity.y = 0.0f;
    if (m_dragging) {
        // Follow the drag's speed smoothly, for the glide after the release.
        if (inertia && dt > 0.0f && m_hasPrevious) {
            const glm::vec2 speed = (c->anchoredPosition - m_previousPosition) / dt;
            // Closes part of the difference each frame: a fifth at 0.02 seconds, all of it from
            // 0.1 seconds up. One jerky frame therefore does not decide the glide.
            velocity += (speed - velocity) * std::min(1.0f, dt * 10.0f);
        }
    } else if (velocity != glm::vec2(0.0f)) {
        if (!inertia) {
            StopMovement();
        } else if (dt > 0.0f) {
            const float rate = std::isnan(glideKept) ? 0.0f : std::clamp(glideKept, 0.0f, 1.0f);
            // The power makes the slowdown independent of frame rate. With 0.135 kept per second,
            // half a second leaves about 0.37 of the speed.
            const float keep = std::pow(rate, dt);
            glm::vec2 position = c->anchoredPosition;
            for (int a = 0; a < 2; ++a) {
                velocity[a] *= keep;
                if (std::abs(velocity[a]) < kStopSpeed) velocity[a] = 0.0f;
                position[a] += velocity[a] * dt;
            }
            MoveContentTo(position);
            // A glide that ran into an end stops there.
            for (int a = 0; a < 2; ++a)
                if (c->anchoredPosition[a] != position[a]) velocity[a] = 0.0f;
        }
    } else if (BoundsOffset() != glm::vec2(0.0f)) {
        // The content changed size or the screen turned: close any gap.
        MoveContentTo(c->anchoredPosition);
    }
    // Recorded after this frame's own moves, so the next difference also covers what drag handlers
    // do in between.
    m_previousPosition = c->anchoredPosition;
    m_hasPrevious = true;
}

void ScrollView::OnPressBeforeDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnDragStarted(const PointerEvent& data) {
    if (!content) return;
    m_dragging = true;
    m_dragStartPointer = data.position;
    m_dragStartContent = content->anchoredPosition;
}

void ScrollView::OnDragged(const PointerEvent& data) {
    if (!m_dragging || !content) return;
    // Measured from the start of the drag rather than summed from deltas, so content held at an
    // end lines up with the pointer again when it comes back.
    MoveContentTo(m_dragStartContent + (data.position - m_dragStartPointer) / ContentScale());
}

void ScrollView::OnDragEnded(const PointerEvent&) {
    // The velocity stays, and the next LateStep turns it into a glide or clears it when inertia is
    // off.
    m_dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& data) {
    WidgetRect* c = content.Get();
    if (!c) return;
    // A glide left running would carry the content on past the wheel step.
    StopMovement();
    glm::vec2 position = c->anchoredPosition;
    // Wheel up shows what lies above: the content moves down.
    if (vertical)
        position.y -= data.scrollDelta.y * scrollSensitivity;
    else if (horizontal)
        position.x += data.scrollDelta.y * scrollSensitivity;
    if (horizontal) position.x += data.scrollDelta.x * scrollSensitivity;
    MoveContentTo(position);
}

}  // namespace rv
