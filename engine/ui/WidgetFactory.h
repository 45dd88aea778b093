#pragma once
#include <string>

#include <glm/vec2.hpp>

namespace rv {

class Canvas;
class RectTransform;
class ScrollRect;
class SceneObject;
class World;

// Small builders for scene code: objects that come with their RectTransform.

// A root object with a screen-space Canvas scaling from `referenceResolution`.
Canvas& CreateCanvas(World& world, std::string name, glm::vec2 referenceResolution = {1280.0f, 720.0f},
                     int sortOrder = 0);

// A child widget of a fixed size, centred in its parent.
RectTransform& CreateWidget(SceneObject& parent, std::string name, glm::vec2 size = {100.0f, 100.0f});

// A scroll view filling `parent`'s new child `name`: a masked viewport that
// fills it and a content anchored to the viewport's top, full width, growing
// downwards. Add a layout group and a ContentSizeFitter to the content to
// make a list.
struct ScrollView {
    ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
};
ScrollView CreateScrollView(SceneObject& parent, std::string name, glm::vec2 size);

}  // namespace rv
