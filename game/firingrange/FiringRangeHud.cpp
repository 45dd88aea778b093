/*
 * Builds the screen in layers, each on a canvas with a higher sort order: the range's text lines
 * on 4, the shared shooter HUD on 5 and the touch controls on 6. The text widgets are handed to
 * the FiringRangeMaster through its refs. It rewrites the wave, status and weapon lines each frame
 * while it has a player, and the hint is filled in once here.
 */
#include "game/firingrange/FiringRangeHud.h"

#include "engine/input/TouchControlSet.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFactory.h"
#include "engine/ui/WidgetRect.h"
#include "game/controls/TouchLayoutStore.h"
#include "game/firingrange/FiringRangeMaster.h"
#include "game/hud/ShooterHud.h"

namespace game {

namespace {
rv::Text& Line(rv::SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 placementPoint,
               glm::vec2 at, int size, rv::Align alignment) {
    rv::WidgetRect& rect = rv::CreateWidget(parent, name, {620.0f, 34.0f});
    rect.SetAnchors(anchor, anchor);
    rect.placementPoint = placementPoint;
    rect.anchoredPosition = at;
    rv::Text& text = rect.Object().Add<rv::Text>();
    text.fontSize = size;
    text.bold = true;
    text.alignment = alignment;
    text.color = {1.0f, 1.0f, 1.0f, 0.92f};
    return text;
}
}  // namespace

void BuildFiringRangeHud(rv::World& world, FiringRangeMaster& master) {
    rv::Canvas& canvas = rv::CreateCanvas(world, "FiringRange HUD", {1280.0f, 720.0f}, 4);
    rv::SceneObject& hud = canvas.Object();
    master.txt_Wave.Reset(&Line(hud, "Wave", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -14.0f}, 24, rv::Align::Top));
    master.txt_Status.Reset(
        &Line(hud, "Status", {0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 210.0f}, 22, rv::Align::BottomLeft));
    master.txt_Weapon.Reset(
        &Line(hud, "Weapon", {1.0f, 0.0f}, {1.0f, 0.0f}, {-24.0f, 250.0f}, 24, rv::Align::BottomRight));
    rv::Text& hint = Line(hud, "Hint", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -46.0f}, 14, rv::Align::Top);
    // The hint is far longer than the other lines, so it replaces the width that Line() gave it.
    hint.Object().Get<rv::WidgetRect>()->sizeOffset = {1180.0f, 24.0f};
    hint.text =
        "WASD move  Mouse look  LMB fire  RMB zoom  R reload  V melee  G grenade  1-9 weapons  "
        "Shift sprint  C crouch  Space jump  Esc mouse";
    hint.color = {1.0f, 1.0f, 1.0f, 0.65f};
    master.txt_Hint.Reset(&hint);
    BuildShooterHud(world, 5);
    rv::TouchControlSet touch = rv::TouchControlSet::BuildOnCanvas(world, "TouchControls", 6);
    // The stored layout is applied to controls that already exist, so this has to follow
    // BuildOnCanvas.
    touch_layout::ApplyStored(world, touch);
}

}  // namespace game
