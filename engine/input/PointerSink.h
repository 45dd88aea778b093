#pragma once
#include <glm/vec2.hpp>

namespace rv {

// One pointer's step, in window pixels: a finger or the free mouse.
struct PointerEvent {
    enum class Phase { Down, Moved, Up, Cancelled };
    Phase phase;
    int pointer;  // stable from Down to Up; the mouse is 0, fingers count up from 1
    glm::vec2 position;
};

// Whoever takes the pointers the touch controls did not take: the widgets.
class PointerSink {
public:
    virtual ~PointerSink() = default;
    virtual void OnPointer(const PointerEvent& event) = 0;
};

}  // namespace rv
