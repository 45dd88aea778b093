/*
 * Works out where a widget sits by composing frames from the root canvas downwards. ResolveFrame
 * collects the ancestors, starts from CanvasRootFrame and applies ChildFrame once per level.
 * Nothing is cached, so each call walks the hierarchy again.
 */
#include "engine/ui/WidgetFrame.h"

#include <vector>

#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"

namespace rv {

glm::vec2 WidgetFrame::FromScreen(glm::vec2 p) const {
    glm::vec2 out;
    // An axis scaled to zero has no inverse, so it gives 0 instead of dividing.
    for (int a = 0; a < 2; ++a) out[a] = scale[a] != 0.0f ? (p[a] - offset[a]) / scale[a] : 0.0f;
    return out;
}

WidgetFrame CanvasRootFrame(const Canvas& canvas, const ScreenInfo& screen) {
    WidgetFrame frame;
    frame.local = canvas.CanvasRect(screen.size, screen.dpi);
    // A world-space canvas keeps scale 1, so its screen results stay in canvas units.
    if (canvas.IsScreenSpace()) frame.scale = glm::vec2(canvas.ScaleFactorFor(screen.size, screen.dpi));
    return frame;
}

WidgetFrame ChildFrame(const WidgetFrame& parent, const SceneObject& child) {
    return ChildFrame(parent, child, child.Get<WidgetRect>());
}

WidgetFrame ChildFrame(const WidgetFrame& parent, const SceneObject& child, const WidgetRect* rect) {
    WidgetFrame frame;
    frame.local = rect ? rect->RectIn(parent.local) : parent.local;
    const glm::vec2 placementPoint = rect ? rect->placementPoint : glm::vec2(0.5f);
    const glm::vec2 s(child.localScale.x, child.localScale.y);
    // The child's units are the parent's, scaled about the child's placementPoint point.
    const glm::vec2 pivotPoint = frame.local.min + frame.local.Size() * placementPoint;
    frame.scale = parent.scale * s;
    // Keeps the placement point still: under an unscaled parent, point 100 and scale 0.5 give
    // offset 50, and 50 + 0.5 * 100 is 100 again.
    frame.offset = parent.offset + parent.scale * (pivotPoint - s * pivotPoint);
    return frame;
}

Canvas* RootCanvasOf(const SceneObject& object) {
    Canvas* root = nullptr;
    // The walk doesn't stop at the first match, so the outermost canvas is the one left.
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (Canvas* c = o->Get<Canvas>(); c && c->enabled()) root = c;
    return root;
}

WidgetFrame ResolveFrame(const SceneObject& object, const ScreenInfo& screen) {
    Canvas* canvas = RootCanvasOf(object);
    const SceneObject* top = canvas ? &canvas->Object() : nullptr;
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        chain.push_back(o);
        if (o == top) break;
    }
    WidgetFrame frame;
    size_t i = chain.size();
    if (canvas) {
        frame = CanvasRootFrame(*canvas, screen);
        // The canvas is the last link, and its frame is already set, so its own WidgetRect and
        // localScale are not applied.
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
