#pragma once
#include <glm/vec2.hpp>
#include <string>

namespace rv {

class Canvas;
class WidgetRect;
class ScrollView;
class SceneObject;
class World;

// Small builders for scene code: objects that come with their WidgetRect.

// A root object with a screen-space Canvas scaling from `designSize`.
Canvas& CreateCanvas(World& world, std::string name, glm::vec2 designSize = {1280.0f, 720.0f},
                     int sortOrder = 0);

// A child widget of a fixed size, centred in its parent.
WidgetRect& CreateWidget(SceneObject& parent, std::string name, glm::vec2 size = {100.0f, 100.0f});

// A scroll view filling `parent`'s new child `name`: a clipped viewport that
// fills it and a content anchored to the viewport's top, full width, growing
// downwards. Add a layout group and a FitToContent to the content to
// make a list.
struct ScrollViewParts {
    ScrollView* scroll = nullptr;
    WidgetRect* viewport = nullptr;
    WidgetRect* content = nullptr;
};
ScrollViewParts CreateScrollView(SceneObject& parent, std::string name, glm::vec2 size);

}  // namespace rv
