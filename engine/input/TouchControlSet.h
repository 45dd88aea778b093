#pragma once
#include <string>

#include "engine/input/TouchButton.h"
#include "engine/input/TouchLayout.h"
#include "engine/input/TouchStick.h"
#include "engine/runtime/Ref.h"

namespace rv {

class SceneObject;
class World;

// The standard on-screen controls of a first-person shooter, one widget each
// under a parent inside a canvas: the move stick at the bottom left, the look
// pad over the right part of the screen (it takes drags and draws nothing),
// and buttons around the right thumb (fire, zoom, reload, jump, crouch,
// grenade, weapon switch) with pause in the top right corner. Later widgets
// sit above earlier ones, so the buttons take the touches that land on them
// rather than the look pad beneath.
//
// A screen shows or hides them all by switching the parent (or `root`) on or
// off, one of them by switching its object, and moves or resizes them with a
// TouchLayout. While a gamepad or the keyboard and mouse are being played the
// parent's opacity group hides them; the next touch brings them back
// (TouchControlsAutoHide).
struct TouchControlSet {
    Ref<SceneObject> root;
    Ref<TouchStick> move;
    Ref<TouchLookPad> look;
    Ref<TouchButton> fire, zoom, reload, jump, crouch, grenade, weaponSwitch, pause;

    static TouchControlSet Build(World& world, SceneObject& parent);
    // On a canvas of their own, drawn over the canvases of lower sort order.
    static TouchControlSet BuildOnCanvas(World& world, std::string name = "TouchControls",
                                         int sortOrder = 10);

    // The layout the controls are built with.
    static TouchLayout DefaultLayout();
    // The layout they have now, and a layout put into effect (slots it does
    // not name keep their place).
    TouchLayout Layout() const;
    void ApplyLayout(const TouchLayout& layout);
};

}  // namespace rv
