#include "engine/ui/WidgetFactory.h"

#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace rv {

Canvas& CreateCanvas(World& world, std::string name, glm::vec2 referenceResolution, int sortOrder) {
    SceneObject& object = world.CreateObject(std::move(name));
    object.Add<RectTransform>().Stretch();
    Canvas& canvas = object.Add<Canvas>();
    canvas.referenceResolution = referenceResolution;
    canvas.sortOrder = sortOrder;
    return canvas;
}

RectTransform& CreateWidget(SceneObject& parent, std::string name, glm::vec2 size) {
    RectTransform& rect = parent.CreateChild(std::move(name)).Add<RectTransform>();
    rect.sizeDelta = size;
    return rect;
}

ScrollView CreateScrollView(SceneObject& parent, std::string name, glm::vec2 size) {
    ScrollView view;
    RectTransform& root = CreateWidget(parent, std::move(name), size);
    view.scroll = &root.Object().Add<ScrollRect>();
    view.scroll->horizontal = false;

    RectTransform& viewport = CreateWidget(root.Object(), "Viewport");
    viewport.Stretch();
    // The viewport's picture is what catches presses between rows.
    viewport.Object().Add<Image>().color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    viewport.Object().Add<Mask>().showMaskGraphic = false;

    RectTransform& content = CreateWidget(viewport.Object(), "Content");
    content.anchorMin = glm::vec2(0.0f, 1.0f);
    content.anchorMax = glm::vec2(1.0f, 1.0f);
    content.pivot = glm::vec2(0.5f, 1.0f);
    content.anchoredPosition = glm::vec2(0.0f);
    content.sizeDelta = glm::vec2(0.0f, size.y);

    view.scroll->viewport.Reset(&viewport);
    view.scroll->content.Reset(&content);
    view.viewport = &viewport;
    view.content = &content;
    return view;
}

}  // namespace rv
