#pragma once
#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "engine/runtime/Component.h"

namespace rv {

// Keeps a widget out of the screen's notch and rounded corners: its
// rectangle is cut to the part of its parent inside the screen's safe area
// (ScreenInfo::safeInsets), before the widget's own scale. What lies below
// it is laid out in what is left; a backdrop without one still reaches every
// edge.
class SafeArea : public Component {};

// "L,T,R,B" in pixels, as `--set safeArea=` takes it; none for text that is
// not four numbers of at least 0.
std::optional<glm::vec4> ParseSafeInsets(const std::string& text);

}  // namespace rv
