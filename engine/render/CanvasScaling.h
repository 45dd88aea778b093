#pragma once
#include <glm/vec2.hpp>

namespace rv {

// How a canvas laid out for a reference resolution fits a real screen: one
// uniform scale, chosen between fitting the width (match 0) and fitting the
// height (match 1) on a logarithmic scale, so a phone in landscape and a
// tablet both see the whole layout at a sensible size.
struct CanvasScaling {
    glm::vec2 designSize{1280.0f, 720.0f};
    float widthHeightBalance = 0.5f;

    // Screen pixels per canvas unit.
    float ScaleFactor(glm::vec2 screen) const;
    // The canvas's size in canvas units on that screen.
    glm::vec2 CanvasSize(glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 point, glm::vec2 screen) const { return point * ScaleFactor(screen); }
    glm::vec2 ScreenToCanvas(glm::vec2 point, glm::vec2 screen) const { return point / ScaleFactor(screen); }
};

}  // namespace rv
