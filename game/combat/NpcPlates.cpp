/*
 * Builds the small canvases that hang over a character and hands their widgets to the components
 * that use them. The two Build functions attach a canvas to the character's root, store references
 * in CharacterDamage or in the AI's campanionAttributes, and leave the canvas switched off.
 * ShowNamePlate works only through those stored references, so BuildNamePlate has to run first; a
 * reference that is unset is skipped.
 */
#include "game/combat/NpcPlates.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFactory.h"
#include "engine/ui/WidgetRect.h"
#include "game/combat/AI.h"
#include "game/combat/CharacterDamage.h"

namespace game {
namespace {

// A small world-space canvas floating `height` above the character's root.
rv::SceneObject& FloatingCanvas(rv::SceneObject& root, const char* name, float height, glm::vec2 size) {
    rv::SceneObject& object = root.CreateChild(name);
    object.localPosition = {0.0f, height, 0.0f};
    rv::Canvas& canvas = object.Add<rv::Canvas>();
    canvas.renderMode = rv::CanvasRenderMode::WorldSpace;
    // Widget sizes are scaled down to world units: the 90 x 11 health bar comes out at 0.72 x
    // 0.088.
    canvas.worldScale = 0.008f;
    object.Add<rv::WidgetRect>().sizeOffset = size;
    return object;
}

}  // namespace

void BuildHealthBar(rv::SceneObject& root, CharacterDamage& health, float height) {
    rv::SceneObject& bar = FloatingCanvas(root, "HealthBar", height, {90.0f, 11.0f});
    rv::WidgetRect& back = rv::CreateWidget(bar, "Back", {90.0f, 11.0f});
    rv::Image& backImage = back.Object().Add<rv::Image>();
    backImage.color = {0.05f, 0.05f, 0.05f, 0.75f};
    // Four units smaller than the backing each way, which leaves a dark rim of 2 units around the
    // fill.
    rv::WidgetRect& fill = rv::CreateWidget(bar, "Fill", {86.0f, 7.0f});
    rv::Image& fillImage = fill.Object().Add<rv::Image>();
    fillImage.type = rv::ImageType::Fill;
    fillImage.fillStyle = rv::FillStyle::Horizontal;
    fillImage.color = {0.85f, 0.18f, 0.12f, 1.0f};
    health.hbCanvas.Reset(&bar);
    health.img_HB.Reset(&fillImage);
    bar.SetOn(false);
}

void BuildNamePlate(rv::SceneObject& root, AI& ai, float height) {
    rv::SceneObject& plate = FloatingCanvas(root, "NamePlate", height, {180.0f, 28.0f});
    rv::WidgetRect& flag = rv::CreateWidget(plate, "Flag", {30.0f, 20.0f});
    // Offsets are from the plate's centre: the flag covers -85 to -55 and the name -45 to 85,
    // leaving a gap of 10 and staying inside the 180 width.
    flag.anchoredPosition = {-70.0f, 0.0f};
    rv::Image& flagImage = flag.Object().Add<rv::Image>();
    rv::WidgetRect& name = rv::CreateWidget(plate, "Name", {130.0f, 28.0f});
    name.anchoredPosition = {20.0f, 0.0f};
    rv::Text& text = name.Object().Add<rv::Text>();
    text.fontSize = 20;
    text.bold = true;
    text.alignment = rv::Align::Left;
    text.color = {0.55f, 0.8f, 1.0f, 1.0f};
    ai.campanionAttributes.canvas.Reset(&plate);
    ai.campanionAttributes.flag.Reset(&flagImage);
    ai.campanionAttributes.name.Reset(&text);
    plate.SetOn(false);
}

void ShowNamePlate(AI& ai, const std::string& name, const glm::vec4& colour) {
    PlayerCampanionAttributes& plate = ai.campanionAttributes;
    if (rv::Text* text = plate.name.Get()) {
        text->text = name;
        text->alignment = rv::Align::Center;
        // Undoes the shift of 20 that made room for the flag, since the flag is hidden below.
        if (auto* rect = text->Object().Get<rv::WidgetRect>()) rect->anchoredPosition = {0.0f, 0.0f};
        // A colour with zero alpha means "keep the present one", which is the light blue from
        // BuildNamePlate unless changed since.
        if (colour.a > 0.0f) text->color = colour;
        text->outline = {0.0f, 0.0f, 0.0f, 0.85f};
    }
    if (rv::Image* flag = plate.flag.Get()) flag->Object().SetOn(false);
    if (rv::SceneObject* canvas = plate.canvas.Get()) canvas->SetOn(true);
}

}  // namespace game
