/*
 * Runs the companion store screen: it spawns a tile for each available table entry, shows one
 * companion at a time and handles buying and equipping. A tile click arrives in InitCampanion,
 * which copies the tile's record into currentCampanionAttributes and then refreshes the stats, the
 * model and the highlight. The buttons act on that copy. Ownership and the equipped index are read
 * from the game's stored values each time, so the labels are right again whenever
 * InitCampanionStats runs after a change.
 */
#include "game/store/CampanionStore.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/store/ItemCampanion.h"
#include "game/store/StatBar.h"
#include "game/store/StorePopup.h"
#include "game/store/WeaponStore.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIScreen.h"

namespace game {

using GC = GameConfiguration;

// A companion that is not for sale counts as owned. For the others the companion's name is itself
// the storage key, with 1 meaning bought, so renaming one in the table loses its purchase.
bool CampanionStore::IsOwned(const Campanion& c) {
    return !c.isCampanionPurchaseable || GC::GetGameIntegerGameValue(c.name) == 1;
}

void CampanionStore::OnCreated() {
    if (rv::Button* b = btn_Equip.Get()) b->clicked.Connect([this] { OnEquipCampanion(); });
    if (rv::Button* b = btn_Buy.Get()) b->clicked.Connect([this] { PurchaseByGold(); });
}

void CampanionStore::InitCampanionStore() {
    if (!itemCampanion) {
        rv::Log::Error("[CampanionStore] '" + Object().name +
                       "' has no tile template; the store stays empty.");
        return;
    }
    ref_Campanions.clear();
    for (Campanion& companion : campanions) {
        if (!companion.isAvailable) continue;
        rv::SceneObject& tile = GetWorld().Spawn(itemCampanion);
        if (rv::SceneObject* parent = pnl_CampanionShowCase.Get())
            tile.SetParent(parent, /*keepWorld=*/false);
        ItemCampanion* item = tile.Get<ItemCampanion>();
        if (!item) {
            rv::Log::Error("[CampanionStore] The tile template '" + itemCampanion.name +
                           "' carries no ItemCampanion.");
            tile.Destroy();
            // Every tile comes from the same template, so this happens on the first one. The list
            // stays empty, IsBuilt returns false and OnFrame does nothing.
            return;
        }
        ref_Campanions.emplace_back(item);
        // The table's entry is passed by reference because the tile writes the model's resting
        // position into it, which SetCampanionModel looks up later.
        item->InitCampanion(companion, *this);
    }
    // Exactly one model stands on the stage: the first showing brings it on.
    for (Campanion& c : campanions)
        if (rv::SceneObject* m = c.model.Get()) m->SetOn(false);
    if (ref_Campanions.empty()) {
        rv::Log::Error("[CampanionStore] '" + Object().name + "' has no available companion to show.");
        return;
    }
    // The first tile is shown, whichever companion is equipped. This also moves the highlight,
    // which each tile had set for the equipped companion, to the one on show.
    InitCampanion(*ref_Campanions.front());
}

Campanion* CampanionStore::TableEntry(const Campanion& c) {
    // Index and name must both match; otherwise the caller gets null and needs its own fallback.
    for (Campanion& entry : campanions)
        if (entry.index == c.index && entry.name == c.name) return &entry;
    return nullptr;
}

void CampanionStore::InitCampanion(ItemCampanion& c) {
    currentCampanionItem.Reset(&c);
    // The copy comes first because the stats and model steps below read it, not the tile.
    currentCampanionAttributes = c.campanionAttributes;
    InitCampanionStats();
    rv::SceneObject* model = currentCampanionAttributes.model.Get();
    // A model already on stage is left as it is, so refreshing the same companion after a purchase
    // does not put it back at its start point. A companion without a model still goes through the
    // call, which clears the stage.
    if (!model || !model->IsOn()) SetCampanionModel();
    SetCampanionSelectedPanel();
}

void CampanionStore::InitCampanionStats() {
    const Campanion& shown = currentCampanionAttributes;
    if (rv::Button* b = btn_Buy.Get()) b->Object().SetOn(false);
    if (rv::Text* t = txt_CampanionName.Get()) t->text = shown.name;
    const bool owned = IsOwned(shown);
    rv::Text* equipLabel = ButtonLabel(btn_Equip.Get());
    if (owned) {
        // The equipped companion is recognised by its index, and its button is made insensitive so
        // it cannot be equipped twice.
        const bool equipped = GC::GetGameIntegerGameValue(GC::gameSelectedCampanion) == shown.index;
        if (equipLabel) equipLabel->text = equipped ? "EQUIPPED" : "EQUIP";
        if (rv::Button* b = btn_Equip.Get()) b->sensitive = !equipped;
    } else {
        if (equipLabel) equipLabel->text.clear();
        if (rv::Button* b = btn_Equip.Get()) b->sensitive = true;
    }
    if (rv::Text* price = ButtonLabel(btn_Buy.Get()))
        price->text = std::to_string(shown.purchasingAttributes.weaponPrice);
    // Exactly one of the two buttons is shown. An unowned companion priced 500 shows Buy labelled
    // "500" and hides Equip; an owned one does the reverse.
    if (rv::Button* b = btn_Buy.Get()) b->Object().SetOn(!owned);
    if (rv::Button* b = btn_Equip.Get()) b->Object().SetOn(owned);
}

void CampanionStore::SetCampanionModel() {
    for (Campanion& c : campanions)
        if (rv::SceneObject* m = c.model.Get()) m->SetOn(false);
    rv::SceneObject* model = currentCampanionAttributes.model.Get();
    if (!model) return;
    if (resetTransform) {
        const Campanion* entry = TableEntry(currentCampanionAttributes);
        // The table's position is preferred, with the shown copy as the fallback when no entry
        // matches.
        model->localPosition = entry ? entry->startpoint : currentCampanionAttributes.startpoint;
        // glm's constructor takes w first, so this is the identity: no rotation.
        model->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    model->SetOn(true);
}

void CampanionStore::SetCampanionSelectedPanel() {
    // Clearing every tile before setting one keeps a single highlight without remembering the
    // previous tile.
    for (rv::Ref<ItemCampanion>& tile : ref_Campanions)
        if (ItemCampanion* item = tile.Get()) item->SetSelectedPanel(false);
    if (ItemCampanion* item = currentCampanionItem.Get()) item->SetSelectedPanel(true);
}

void CampanionStore::OnEquipCampanion() {
    // An unowned companion is not stored as equipped, though the refresh and the sound still
    // follow.
    if (IsOwned(currentCampanionAttributes))
        GC::SetintegerGameValue(GC::gameSelectedCampanion, currentCampanionAttributes.index);
    InitCampanionStats();
    GC::PlayButtonSound();
}

void CampanionStore::PurchaseByGold() {
    const Campanion& shown = currentCampanionAttributes;
    // One decision per companion: never paid twice, the balance never below 0.
    if (!currentCampanionItem || IsOwned(shown)) return;
    // A negative price counts as 0, so a purchase can never add gold. A balance equal to the price
    // is enough: 250 gold buys a companion priced 250.
    const int price = std::max(shown.purchasingAttributes.weaponPrice, 0);
    if (GC::GetGameIntegerGameValue(GC::gameGoldKey) < price) {
        ShowPopup("Gold");
        return;
    }
    GC::SetVariableIntegerGameValue(GC::gameGoldKey, -price);
    // Ownership is stored before the refresh below, which reads it to swap Buy for Equip.
    GC::SetintegerGameValue(shown.name, 1);
    // The reference named shown points at the record this call overwrites. The same tile is passed
    // in, so the name used in the message below is still that of the companion bought.
    if (ItemCampanion* item = currentCampanionItem.Get()) InitCampanion(*item);
    if (refreshGoldLabel) refreshGoldLabel();
    ShowCongratsPopup("You have successfully purchased " + shown.name + " .");
}

void CampanionStore::ShowPopup(const std::string& str) {
    ShowOneButtonPopup("Sorry!", "You don't have enough " + str + " to purchase this Campanion.", "Cancel");
}

void CampanionStore::ShowCongratsPopup(const std::string& str) {
    ShowOneButtonPopup("Congratulatins!", str, "OK");
}

void CampanionStore::ShowOneButtonPopup(const std::string& title, const std::string& text,
                                        const std::string& caption) {
    ShowStorePopup(screen, title, text, caption);
}

void CampanionStore::OnFrame() {
    // Without tiles no companion has been chosen, so there are no values to ease towards.
    // Otherwise the bars move a step each frame, which lets a change of companion glide instead of
    // jump.
    if (ref_Campanions.empty()) return;
    const Campanion& shown = currentCampanionAttributes;
    EaseStatBar(img_CampanionDamage.Get(), shown.campanionDamage, time);
    EaseStatBar(img_CampanionHealth.Get(), shown.campanionHealth, time);
    EaseStatBar(img_CampanionFireRate.Get(), shown.campanionFireRate, time);
    EaseStatBar(img_CampanionAccuracy.Get(), shown.campanionAccuracy, time);
}

}  // namespace game
