#pragma once
#include <glm/vec2.hpp>

namespace rv {

class SceneObject;
class UISystem;

// Pointer ids: each touch finger keeps its own id from press to release; the
// mouse (primary button) is one more pointer.
constexpr int kMousePointerId = -1;

// What a handler is told about one pointer. Positions are screen pixels in
// widget space (origin bottom left, y up).
struct PointerEvent {
    int pointerId = kMousePointerId;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};        // since the previous event of this pointer
    glm::vec2 scrollDelta{0.0f};  // wheel steps, for OnWheel
    SceneObject* hit = nullptr;   // the object of the visual under the pointer, if any
    bool dragging = false;
    UISystem* system = nullptr;
};

// Press, move, release and click. The object that took the press captures its
// pointer: it gets every move and the release of that pointer wherever they
// happen, while other pointers go about their own business. A click follows
// the release only when the release lands on the same object that was
// pressed and no drag elsewhere took the pointer over.
class PointerListener {
  public:
    virtual ~PointerListener() = default;
    virtual void OnPointerPressed(const PointerEvent&) {}
    virtual void OnPointerMoved(const PointerEvent&) {}
    virtual void OnPointerReleased(const PointerEvent&) {}
    virtual void OnPointerClicked(const PointerEvent&) {}
};

// Dragging, found separately from the press: a press on a button inside a
// scroll view goes to the button, but once the pointer has moved more than
// the drag threshold the scroll view takes over and the button gets its
// release without a click.
class DragListener {
  public:
    virtual ~DragListener() = default;
    // At the press, before any motion (a scroll view stops gliding here).
    virtual void OnPressBeforeDrag(const PointerEvent&) {}
    virtual void OnDragStarted(const PointerEvent&) {}
    virtual void OnDragged(const PointerEvent&) {}
    virtual void OnDragEnded(const PointerEvent&) {}
};

// The mouse wheel over a widget.
class WheelListener {
  public:
    virtual ~WheelListener() = default;
    virtual void OnWheel(const PointerEvent&) = 0;
};

}  // namespace rv
