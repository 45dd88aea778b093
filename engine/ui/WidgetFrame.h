#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Rect.h"

namespace rv {

class Canvas;
class WidgetRect;
class SceneObject;
class World;

// The screen the widgets are laid out on: size in pixels and density.
struct ScreenInfo {
    glm::vec2 size{1280.0f, 720.0f};
    float dpi = 160.0f;
    // A phone or tablet held in the hand, where an inch is an inch under the
    // thumb; false for a desktop window, however large its screen.
    bool handheld = true;
    // Pixels a notch or a rounded corner takes from each edge: left, top,
    // right, bottom. Widgets with a SafeArea keep out of them.
    glm::vec4 safeInsets{0.0f};
};

// Where one widget sits: its rectangle in its own layout units, and the
// mapping from those units to the screen (screen = offset + scale * p).
// Scaling only, no rotation, so rectangles stay axis-aligned.
struct WidgetFrame {
    Rect local;
    // The screen's safe area in the same units as `local`.
    Rect safe;
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};

    glm::vec2 ToScreen(glm::vec2 p) const { return offset + scale * p; }
    glm::vec2 FromScreen(glm::vec2 p) const;
    Rect ToScreen(const Rect& r) const { return Rect{ToScreen(r.min), ToScreen(r.max)}.Normalized(); }
    Rect ScreenRect() const { return ToScreen(local); }
};

// The frame of a canvas's root: the whole screen, in canvas units.
WidgetFrame CanvasRootFrame(const Canvas& canvas, const ScreenInfo& screen);
// The frame of `child` inside its parent's frame; `rect` is the child's
// WidgetRect, when the caller already has it (or knows it has none).
WidgetFrame ChildFrame(const WidgetFrame& parent, const SceneObject& child);
WidgetFrame ChildFrame(const WidgetFrame& parent, const SceneObject& child, const WidgetRect* rect,
                       bool keepsSafe);
// A child's rectangle in its parent's units (`keepsSafe`: cut to the
// parent's safe area), and that safe area in the child's own units.
Rect ChildRect(const Rect& parentLocal, const Rect& parentSafe, const WidgetRect* rect, bool keepsSafe);
Rect SafeBelow(const Rect& parentSafe, const Rect& childLocal, const WidgetRect* rect, glm::vec2 scale);
// The outermost enabled canvas at or above the object, or null.
Canvas* RootCanvasOf(const SceneObject& object);
// Resolves an object's frame by walking up to its root canvas. Outside any
// canvas the topmost object is placed in an empty rectangle at the origin.
WidgetFrame ResolveFrame(const SceneObject& object, const ScreenInfo& screen);
// The screen of the world's UISystem, or the default one without it.
ScreenInfo ScreenOf(const World& world);

}  // namespace rv
