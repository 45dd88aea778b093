/*
 * Stores the region the player picks and has the profile screen redraw itself. Init ties a press
 * of the button on its own object to that, and whether a flag is marked is kept in the on state of
 * the mark object alone.
 */
#include "game/menus/UIItemRegion.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/UIProfileScreen.h"

namespace game {

using GC = GameConfiguration;

void UIItemRegion::Init(const std::string& spr, int i) {
    btn.Reset(Object().Get<rv::Button>());
    if (rv::Image* face = Object().Get<rv::Image>()) face->sprite = spr;
    regionIndex = i;
    if (rv::Button* b = btn.Get()) b->clicked.Connect([this] { OnRegion(); });
}

void UIItemRegion::SetChosen(bool on) {
    if (rv::SceneObject* mark = chosen.Get()) mark->SetOn(on);
}

bool UIItemRegion::IsChosen() const {
    const rv::SceneObject* mark = chosen.Get();
    return mark && mark->IsOn();
}

void UIItemRegion::OnRegion() {
    // Stored before InitScreen runs, so the refresh already works from the new region.
    GC::SetintegerGameValue(GC::gamePlayerRegion, regionIndex);
    if (UIProfileScreen* p = profile.Get()) p->InitScreen();
    GC::PlayButtonSound();
}

}  // namespace game
