/*
 * Builds menu widgets in code, from bare rectangles up to complete buttons and text fields. Widget
 * and Filling create a child object with a rectangle; Paint, Frame and Label add a component to an
 * object that already exists. Headline, Button and TextInput combine these and return the
 * component a caller goes on to use. The references point into objects created under the given
 * parent, so callers do not own them.
 */
#include "game/ui/WidgetKit.h"

#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetFactory.h"
#include "game/ui/TextCaret.h"

namespace game::kit {

rv::SceneObject& Canvas(rv::World& world, const std::string& name, int sortOrder) {
    rv::Canvas& canvas = rv::CreateCanvas(world, name, kReferenceResolution, sortOrder);
    // Whole on every shape: a 20:9 phone gets more width, a 4:3 tablet more
    // height, and what is anchored to an edge moves out to it.
    canvas.scaleMode = rv::CanvasScaleMode::FitWhole;
    return canvas.Object();
}

// Both anchors are the same point, so the widget keeps its given size instead of stretching with
// the parent. The placement point is the middle, so position says where the widget's centre goes,
// measured from the anchor.
rv::WidgetRect& Widget(rv::SceneObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size) {
    rv::SceneObject& object = parent.CreateChild(name);
    auto& rect = object.Add<rv::WidgetRect>();
    rect.anchorBottomLeft = anchor;
    rect.anchorTopRight = anchor;
    rect.placementPoint = {0.5f, 0.5f};
    rect.anchoredPosition = position;
    rect.sizeOffset = size;
    return rect;
}

// Stretches over the whole parent, less the same inset on each of the four sides, and so follows
// the parent's size.
rv::WidgetRect& Filling(rv::SceneObject& parent, const std::string& name, float inset) {
    rv::SceneObject& object = parent.CreateChild(name);
    auto& rect = object.Add<rv::WidgetRect>();
    rect.Stretch(inset, inset, inset, inset);
    return rect;
}

rv::Image& Paint(rv::SceneObject& object, const glm::vec4& color, const std::string& sprite) {
    auto& image = object.Add<rv::Image>();
    image.color = color;
    image.sprite = sprite;
    return image;
}

rv::Image& Frame(rv::SceneObject& object, const std::string& sprite, const glm::vec4& color) {
    rv::Image& image = Paint(object, color, sprite);
    image.type = rv::ImageType::NinePatch;
    return image;
}

rv::Text& Label(rv::SceneObject& object, const std::string& text, int fontSize, rv::Align alignment,
                const glm::vec4& color, bool bold) {
    auto& label = object.Add<rv::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    label.bold = bold;
    return label;
}

rv::Text& Headline(rv::SceneObject& parent, const std::string& name, const std::string& text, int fontSize,
                   glm::vec2 anchor, glm::vec2 position, glm::vec2 size, rv::Align alignment,
                   const glm::vec4& color) {
    // The shadow moves right and down by a twentieth of the font size: 2 units each way at size
    // 40. It is created before the headline, which makes it the earlier child.
    const float drop = static_cast<float>(fontSize) * 0.05f;
    Label(Widget(parent, name + "Shadow", anchor, position + glm::vec2(drop, -drop), size).Object(), text,
          fontSize, alignment, {0.0f, 0.0f, 0.0f, 0.55f}, true);
    // Only the front label is returned; the shadow, named with the suffix "Shadow", holds its own
    // copy of the text.
    return Label(Widget(parent, name, anchor, position, size).Object(), text, fontSize, alignment, color,
                 true);
}

rv::Button& Button(rv::SceneObject& parent, const std::string& name, const std::string& caption,
                   glm::vec2 anchor, glm::vec2 position, glm::vec2 size, const std::string& face) {
    rv::WidgetRect& rect = Widget(parent, name, anchor, position, size);
    rv::SceneObject& object = rect.Object();
    Frame(object, face);
    auto& button = object.Add<rv::Button>();
    // The caption is the first child created under the button, the place where UIPopup looks for
    // one. Its font size follows the height: 100 units high gives 44.
    rv::WidgetRect& captionRect = Filling(object, "Text", 6.0f);
    Label(captionRect.Object(), caption, static_cast<int>(size.y * 0.44f), rv::Align::Center, palette::kWhite,
          true);
    return button;
}

rv::TextEntry& TextInput(rv::SceneObject& parent, const std::string& name, const std::string& placeholder,
                         int maxLength, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    rv::WidgetRect& rect = Widget(parent, name, anchor, position, size);
    rv::SceneObject& object = rect.Object();
    Frame(object, pictures::kBarBack);
    auto& field = object.Add<rv::TextEntry>();
    // Font size and side inset both follow the height: a field 60 high gets size 27 (27.6 cut to a
    // whole number) and an inset of 21.
    const int fontSize = static_cast<int>(size.y * 0.46f);
    const float inset = size.y * 0.35f;
    rv::WidgetRect& textRect = Filling(object, "Text");
    // Replaces the even inset set by Filling: wide at the sides, 4 units above and below. The
    // placeholder gets the same values, so hint and typed text start at the same spot.
    textRect.Stretch(inset, inset, 4.0f, 4.0f);
    field.textComponent = &Label(textRect.Object(), "", fontSize, rv::Align::Left, palette::kText);
    rv::WidgetRect& hintRect = Filling(object, "Placeholder");
    hintRect.Stretch(inset, inset, 4.0f, 4.0f);
    field.placeholder = &Label(hintRect.Object(), placeholder, fontSize, rv::Align::Left, palette::kMuted);
    field.SetPlaceholderText(placeholder);
    field.SetMaxLength(maxLength);
    rv::WidgetRect& bar = Widget(object, "Caret", {0.0f, 0.5f}, {inset, 0.0f}, {3.0f, fontSize * 1.15f});
    // Moves the placement point to the middle of the bar's left edge, so the bar starts exactly at
    // the inset. Placed by its centre, the 3-unit bar would start 1.5 units too far left.
    bar.placementPoint = {0.0f, 0.5f};
    Paint(bar.Object(), palette::kAccent);
    // The bar starts hidden, and TextCaret gets the references to field, label and bar. The label
    // is read back from field.textComponent, so that has to be assigned first.
    bar.Object().SetOn(false);
    auto& caret = object.Add<TextCaret>();
    caret.field.Reset(&field);
    caret.label.Reset(field.textComponent.Get());
    caret.bar.Reset(&bar);
    caret.leftInset = inset;
    return field;
}

}  // namespace game::kit
