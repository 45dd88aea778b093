/*
 * Works out where a widget sits and how its layout units map to the screen. ResolveFrame gathers
 * the objects from the widget up to its root canvas, starts with CanvasRootFrame and applies
 * ChildFrame once per level on the way down. ChildFrame gets the rectangle from ChildRect and the
 * safe area from SafeBelow, then combines scale and offset with the parent's. Nothing is cached,
 * so each call reflects the current scene.
 */
#include "engine/ui/WidgetFrame.h"

#include <vector>

#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"

namespace rv {

glm::vec2 WidgetFrame::FromScreen(glm::vec2 p) const {
    glm::vec2 out;
    // Undoes ToScreen: with offset 100 and scale 2, screen 140 becomes 20. An axis scaled to zero
    // has no inverse and gives 0.
    for (int a = 0; a < 2; ++a) out[a] = scale[a] != 0.0f ? (p[a] - offset[a]) / scale[a] : 0.0f;
    return out;
}

WidgetFrame CanvasRootFrame(const Canvas& canvas, const ScreenInfo& screen) {
    WidgetFrame frame;
    frame.local = canvas.CanvasRect(screen);
    frame.safe = frame.local;
    if (canvas.IsScreenSpace()) {
        const float k = canvas.ScaleFactorFor(screen);
        frame.scale = glm::vec2(k);
        // Insets are in pixels and are divided into canvas units: 60 pixels at a factor of 2 take
        // 30 units. Negative insets count as none.
        const glm::vec4 in = glm::max(screen.safeInsets, glm::vec4(0.0f)) / k;
        // Widget space has y up: the top inset comes off max.y.
        const Rect safe{frame.local.min + glm::vec2(in.x, in.w), frame.local.max - glm::vec2(in.z, in.y)};
        // Insets that leave no room are ignored, and the whole canvas stays the safe area.
        if (!safe.IsEmpty()) frame.safe = safe;
    }
    return frame;
}

Rect ChildRect(const Rect& parentLocal, const Rect& parentSafe, const WidgetRect* rect, bool keepsSafe) {
    // An object without a WidgetRect takes over its parent's whole rectangle.
    const Rect local = rect ? rect->RectIn(parentLocal) : parentLocal;
    return keepsSafe ? local.Intersect(parentSafe) : local;
}

Rect SafeBelow(const Rect& parentSafe, const Rect& childLocal, const WidgetRect* rect, glm::vec2 scale) {
    // The child's units are the parent's scaled about its placement point.
    const glm::vec2 point = rect ? rect->placementPoint : glm::vec2(0.5f);
    const glm::vec2 pivot = childLocal.min + childLocal.Size() * point;
    Rect safe = parentSafe;
    for (int a = 0; a < 2; ++a) {
        // A zero scale cannot be undone, so that axis keeps the parent's values.
        if (scale[a] == 0.0f) continue;
        // With the pivot at 50, a parent edge at 10 and scale 2, the edge lies at 50 - 40 / 2 = 30
        // in the child's units.
        safe.min[a] = pivot[a] + (parentSafe.min[a] - pivot[a]) / scale[a];
        safe.max[a] = pivot[a] + (parentSafe.max[a] - pivot[a]) / scale[a];
    }
    // A negative scale swaps min and max, which this puts back in order.
    return safe.Normalized();
}

WidgetFrame ChildFrame(const WidgetFrame& parent, const SceneObject& child) {
    const SafeArea* safe = child.Get<SafeArea>();
    return ChildFrame(parent, child, child.Get<WidgetRect>(), safe && safe->enabled());
}

WidgetFrame ChildFrame(const WidgetFrame& parent, const SceneObject& child, const WidgetRect* rect,
                       bool keepsSafe) {
    WidgetFrame frame;
    frame.local = ChildRect(parent.local, parent.safe, rect, keepsSafe);
    const glm::vec2 placementPoint = rect ? rect->placementPoint : glm::vec2(0.5f);
    const glm::vec2 s(child.localScale.x, child.localScale.y);
    frame.safe = SafeBelow(parent.safe, frame.local, rect, s);
    // The child's units are the parent's, scaled about the child's placementPoint point.
    const glm::vec2 pivotPoint = frame.local.min + frame.local.Size() * placementPoint;
    frame.scale = parent.scale * s;
    // Keeps the pivot in place while scaling. Under a parent with offset 0 and scale 1, pivot 50
    // and s = 2 give offset -50, so 50 stays at 50 and 60 goes to 70.
    frame.offset = parent.offset + parent.scale * (pivotPoint - s * pivotPoint);
    return frame;
}

// The walk does not stop at the first canvas, so the last match, the outermost, is the one
// returned.
Canvas* RootCanvasOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (Canvas* c = o->Get<Canvas>(); c && c->enabled()) root = c;
    return root;
}

WidgetFrame ResolveFrame(const SceneObject& object, const ScreenInfo& screen) {
    Canvas* canvas = RootCanvasOf(object);
    const SceneObject* top = canvas ? &canvas->Object() : nullptr;
    // Runs from the object up to the canvas, so it is read backwards below.
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        chain.push_back(o);
        if (o == top) break;
    }
    WidgetFrame frame;
    size_t i = chain.size();
    if (canvas) {
        frame = CanvasRootFrame(*canvas, screen);
        // The canvas object is the last entry and already has its frame, so it is not applied
        // again as a child.
        --i;
    }
    while (i-- > 0) frame = ChildFrame(frame, *chain[i]);
    return frame;
}

ScreenInfo ScreenOf(const World& world) {
    if (const auto* ui = world.GetSubsystem<UISystem>()) return ui->Screen();
    return ScreenInfo{};
}

}  // namespace rv
