/*
 * Fills one companion tile from a table record and reports its clicks. InitCampanion sets up the
 * look and both overlays; a click hands the tile back to the store, which then shows that
 * companion.
 */
#include "game/store/ItemCampanion.h"

#include "engine/runtime/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/store/CampanionStore.h"

namespace game {

using GC = GameConfiguration;

void ItemCampanion::OnCreated() {
    if (rv::Button* b = btn_Campanion.Get()) b->clicked.Connect([this] { OnCampanion(); });
}

void ItemCampanion::InitCampanion(Campanion& c, CampanionStore& m) {
    manager.Reset(&m);
    Object().name = c.name;
    if (rv::Text* t = txt_Campanion.Get()) t->text = c.name;
    if (rv::Image* i = img_Campanion.Get()) i->sprite = c.spr_Campanion;
    // The table's own record keeps the resting spot, so every later showing
    // of the model finds it.
    if (rv::SceneObject* model = c.model.Get()) c.startpoint = model->localPosition;
    // Companions not for sale are stored as owned before the lock is decided below, so their tile
    // never shows it.
    if (!c.isCampanionPurchaseable) GC::SetintegerGameValue(c.name, 1);
    // The copy is taken after startpoint is recorded, so it carries the resting spot too; later
    // edits to the table do not reach it.
    campanionAttributes = c;
    SetSelectedPanel(GC::GetGameIntegerGameValue(GC::gameSelectedCampanion) == c.index);
    SetLockedPanel(GC::GetGameIntegerGameValue(c.name) != 1);
}

void ItemCampanion::SetSelectedPanel(bool on) {
    if (rv::SceneObject* o = selected.Get()) o->SetOn(on);
}

void ItemCampanion::SetLockedPanel(bool on) {
    if (rv::SceneObject* o = locked.Get()) o->SetOn(on);
}

void ItemCampanion::OnCampanion() {
    GC::PlayButtonSound();
    // If the store no longer exists, the click only plays its sound.
    if (CampanionStore* store = manager.Get()) store->InitCampanion(*this);
}

}  // namespace game
