/*
 * Creates the player's HUD canvas and wires its widgets to the objects that drive them; nothing is
 * updated here. The rig receives the HUD root, the input control the crosshair's Animator, and the
 * player the damage flash, scope, crosshair controller and hit marker. Only the crosshair starts
 * visible, while the other three are built switched off and wait to be turned on through those
 * references.
 */
#include "game/combat/PlayerHud.h"

#include "engine/anim/Animator.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetFactory.h"
#include "engine/ui/WidgetRect.h"
#include "game/combat/CrosshairController.h"
#include "game/combat/FPSPlayer.h"
#include "game/combat/InputControl.h"
#include "game/combat/PlayerRig.h"

namespace game {

void BuildHud(rv::World& world, FPSPlayer& player, InputControl& input, PlayerRig& rig) {
    rv::Canvas& canvas = rv::CreateCanvas(world, "Player HUD", {1280.0f, 720.0f}, 5);
    rv::SceneObject& hud = canvas.Object();
    rig.hud.Reset(&hud);

    rv::WidgetRect& veil = rv::CreateWidget(hud, "DamageFlash", {1280.0f, 720.0f});
    veil.Stretch();
    rv::Image& veilImage = veil.Object().Add<rv::Image>();
    veilImage.sprite = "spr_HurtEdge";  // red at the edges; the aim point stays clear
    veilImage.color = {0.85f, 0.02f, 0.02f, 0.0f};
    // The veil covers the whole screen, so it must let the pointer through or it would block the
    // controls beneath it while shown.
    veilImage.takesPointer = false;
    veil.Object().SetOn(false);
    player.damageFlash.Reset(&veilImage);

    // The scope: a round lens as tall as the screen, black on either side.
    rv::WidgetRect& scope = rv::CreateWidget(hud, "Scope", {1280.0f, 720.0f});
    scope.Stretch();
    // Slightly more than the canvas height of 720, so the lens runs 2 units past the top and
    // bottom edges.
    rv::WidgetRect& lens = rv::CreateWidget(scope.Object(), "Lens", {724.0f, 724.0f});
    rv::Image& lensImage = lens.Object().Add<rv::Image>();
    lensImage.sprite = "spr_Scope";
    lensImage.keepAspect = true;
    lensImage.takesPointer = false;
    for (int side = 0; side < 2; ++side) {
        rv::WidgetRect& bar = rv::CreateWidget(scope.Object(), side == 0 ? "Left" : "Right", {0.0f, 0.0f});
        bar.SetAnchors(side == 0 ? glm::vec2(0.0f, 0.0f) : glm::vec2(0.5f, 0.0f),
                       side == 0 ? glm::vec2(0.5f, 1.0f) : glm::vec2(1.0f, 1.0f));
        // Pinned to the outer screen edge, so the negative size below is taken off the inner end
        // only.
        bar.placementPoint = side == 0 ? glm::vec2(0.0f, 0.5f) : glm::vec2(1.0f, 0.5f);
        bar.anchoredPosition = glm::vec2(0.0f);
        // Each bar spans half the screen less 360: 640 - 360 = 280 units at a width of 1280. It
        // therefore ends 360 from the centre at other widths too, 2 units under the lens's
        // half-width of 362, which leaves no gap between them.
        bar.sizeOffset = {-360.0f, 0.0f};
        rv::Image& black = bar.Object().Add<rv::Image>();
        black.color = {0.0f, 0.0f, 0.0f, 1.0f};
        black.takesPointer = false;
    }
    scope.Object().SetOn(false);
    player.scopeOverlay.Reset(&scope.Object());

    rv::WidgetRect& cross = rv::CreateWidget(hud, "Crosshair", {64.0f, 64.0f});
    CrosshairController& crosshair = cross.Object().Add<CrosshairController>();
    rv::Animator& animator = cross.Object().Add<rv::Animator>();
    input.crossHair.Reset(&animator);
    // Two horizontal strokes, then two vertical ones. They are all created at the same spot, as no
    // position is set here.
    const glm::vec2 sizes[4] = {{12.0f, 2.5f}, {12.0f, 2.5f}, {2.5f, 12.0f}, {2.5f, 12.0f}};
    for (int i = 0; i < 4; ++i) {
        rv::WidgetRect& line = rv::CreateWidget(cross.Object(), "Line", sizes[i]);
        rv::Image& image = line.Object().Add<rv::Image>();
        image.takesPointer = false;
        crosshair.imgsCrossHair.emplace_back(&image);
    }
    rv::WidgetRect& dot = rv::CreateWidget(cross.Object(), "Dot", {3.0f, 3.0f});
    rv::Image& dotImage = dot.Object().Add<rv::Image>();
    dotImage.takesPointer = false;
    crosshair.imgsCrossHair.emplace_back(&dotImage);
    // Called once the list holds all five images, the four lines and then the dot, so that none is
    // missing from it.
    crosshair.SetNormalColor();
    player.crosshairController.Reset(&crosshair);

    rv::WidgetRect& marker = rv::CreateWidget(hud, "HitMarker", {34.0f, 34.0f});
    rv::Image& markerImage = marker.Object().Add<rv::Image>();
    markerImage.sprite = "spr_HitMarker";
    markerImage.takesPointer = false;
    marker.Object().SetOn(false);
    player.hitmarkerUiImage.Reset(&markerImage);
}

}  // namespace game
