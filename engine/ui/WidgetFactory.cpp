/*
 * Builds widget objects with their components already set up for scene code. CreateScrollView
 * nests three CreateWidget objects, root, viewport and content, and then links the last two to the
 * ScrollView on the root. The returned references and pointers are for further setup and own
 * nothing.
 */
#include "engine/ui/WidgetFactory.h"

#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetRect.h"

namespace rv {

Canvas& CreateCanvas(World& world, std::string name, glm::vec2 designSize, int sortOrder) {
    SceneObject& object = world.CreateObject(std::move(name));
    object.Add<WidgetRect>().Stretch();
    Canvas& canvas = object.Add<Canvas>();
    canvas.designSize = designSize;
    canvas.sortOrder = sortOrder;
    return canvas;
}

WidgetRect& CreateWidget(SceneObject& parent, std::string name, glm::vec2 size) {
    WidgetRect& rect = parent.CreateChild(std::move(name)).Add<WidgetRect>();
    rect.sizeOffset = size;
    return rect;
}

ScrollViewParts CreateScrollView(SceneObject& parent, std::string name, glm::vec2 size) {
    ScrollViewParts view;
    WidgetRect& root = CreateWidget(parent, std::move(name), size);
    view.scroll = &root.Object().Add<ScrollView>();
    view.scroll->horizontal = false;

    WidgetRect& viewport = CreateWidget(root.Object(), "Viewport");
    // The picture below has alpha 0 and so shows nothing, but it still takes hits because
    // takesPointer defaults to true.
    viewport.Stretch();
    // The viewport's picture is what catches presses between rows.
    viewport.Object().Add<Image>().color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    viewport.Object().Add<ClipArea>().showClipPicture = false;

    WidgetRect& content = CreateWidget(viewport.Object(), "Content");
    // Both anchors have y = 1, so the content hangs from the viewport's top edge and spans its
    // width.
    content.anchorBottomLeft = glm::vec2(0.0f, 1.0f);
    content.anchorTopRight = glm::vec2(1.0f, 1.0f);
    // The placement point is on the top edge, so a content growing from 200 to 300 units keeps its
    // top and extends downwards.
    content.placementPoint = glm::vec2(0.5f, 1.0f);
    content.anchoredPosition = glm::vec2(0.0f);
    // The anchors already give the full width, hence 0 for x. They span no height, so y is the
    // whole starting height.
    content.sizeOffset = glm::vec2(0.0f, size.y);

    view.scroll->viewport.Reset(&viewport);
    view.scroll->content.Reset(&content);
    view.viewport = &viewport;
    view.content = &content;
    return view;
}

}  // namespace rv
