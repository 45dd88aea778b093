#pragma once
#include <glm/vec4.hpp>

#include "engine/runtime/Component.h"

namespace rv {

// Something a canvas draws over its WidgetRect: an Image or a Text. Only
// visuals take pointer hits (takesPointer); the press then goes to the
// nearest handler at or above the visual's object.
class Visual : public Component {
  public:
    glm::vec4 color{1.0f};  // RGBA, 0..1
    bool takesPointer = true;

    void SetAlpha(float a) { color.a = a; }
};

}  // namespace rv
