/*
 * Fills the weapon store from a weapon table and handles viewing, equipping and buying. The first
 * frame orders the table and spawns a tile per weapon; after that, viewing a weapon goes through
 * InitWeapon, which copies the tile's record into currentWeaponAttributes and redraws texts,
 * buttons, model and highlight from it. Ownership and the equipped index are kept in
 * GameConfiguration, so equipping and buying write there first and redraw afterwards. Until tiles
 * exist, m_built holds back the stat bars and class requests.
 */
#include "game/store/WeaponStore.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/store/StatBar.h"
#include "game/store/StorePopup.h"
#include "game/store/WeaponItem.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIScreen.h"

namespace game {

using GC = GameConfiguration;

// A missing button, a button without children and a first child without a Text all give null, so
// callers need a single check.
rv::Text* ButtonLabel(rv::Button* button) {
    if (!button) return nullptr;
    rv::SceneObject* child = button->Object().Child(0);
    return child ? child->Get<rv::Text>() : nullptr;
}

namespace {

void Show(rv::Button* button, bool on) {
    if (button) button->Object().SetOn(on);
}

}  // namespace

// A free weapon counts without its key being read; for the others the key is the weapon's name.
bool WeaponStore::IsOwned(Weapon& w) {
    return !w.isWeaponPurchaseable || GC::GetGameIntegerGameValue(w.WeaponName()) == 1;
}

void WeaponStore::OnCreated() {
    if (rv::Button* b = btn_SelectWeapon.Get()) b->clicked.Connect([this] { OnSelectWeapon(); });
    if (rv::Button* b = btn_Buy.Get()) b->clicked.Connect([this] { PurchaseByGold(); });
}

// A table from takeGameWeapons replaces the wired one. Four highlighters are required because
// GetWeaponHighlighterTypeIndex returns 0 to 3. On failure m_built stays false, so OnFrame does
// nothing.
void WeaponStore::OnFirstFrame() {
    if (takeGameWeapons) weapons = takeGameWeapons();
    if (weapons.empty() || weaponTypeHighlighters.size() < 4) {
        rv::Log::Error("[WeaponStore] '" + Object().name +
                       "' needs a weapon table and four type highlighters; the store stays empty.");
        return;
    }
    ArrangeWeaponsAccordingToAvailablity();
    InitWeaponStore();
}

// Two passes over the table put weapons whose key holds 1 first and keep table order within each
// group: keys 0, 1, 0, 1 give the second, fourth, first, third weapon. The entries are copies, and
// a purchase does not reorder them.
void WeaponStore::ArrangeWeaponsAccordingToAvailablity() {
    weaponsAccordingToAvailablity.clear();
    for (Weapon& w : weapons)
        if (GC::GetGameIntegerGameValue(w.WeaponName()) == 1) weaponsAccordingToAvailablity.push_back(w);
    for (Weapon& w : weapons)
        if (GC::GetGameIntegerGameValue(w.WeaponName()) != 1) weaponsAccordingToAvailablity.push_back(w);
}

void WeaponStore::InitWeaponStore() {
    if (!itemWeapon) {
        rv::Log::Error("[WeaponStore] '" + Object().name + "' has no tile template; the store stays empty.");
        return;
    }
    ref_Weapons.clear();
    for (const Weapon& weapon : weaponsAccordingToAvailablity) {
        rv::SceneObject& tile = GetWorld().Spawn(itemWeapon);
        if (rv::SceneObject* parent = pnl_WeaponShowCase.Get()) tile.SetParent(parent, /*keepWorld=*/false);
        WeaponItem* item = tile.Get<WeaponItem>();
        // Every tile comes from the same template, so one without a WeaponItem ends the build. The
        // return comes before m_built is set.
        if (!item) {
            rv::Log::Error("[WeaponStore] The tile template '" + itemWeapon.name +
                           "' carries no WeaponItem.");
            tile.Destroy();
            return;
        }
        ref_Weapons.emplace_back(item);
        item->InitWeapon(weapon, *this);
    }
    m_built = !ref_Weapons.empty();
    // The first tile is viewed at once, so the bars and buttons have a weapon to work from; a
    // class requested before the build then takes over.
    if (m_built) InitWeapon(*ref_Weapons.front());
    if (m_wantedClass != WeaponType::none) ShowWeaponClass(m_wantedClass);
}

// The request is stored before the m_built check, so an early call is replayed by InitWeaponStore.
// Once built, it is cleared and served straight away; if no tile has that class, the viewed weapon
// stays.
void WeaponStore::ShowWeaponClass(WeaponType weaponClass) {
    m_wantedClass = weaponClass;
    if (!m_built) return;
    m_wantedClass = WeaponType::none;
    for (rv::Ref<WeaponItem>& tile : ref_Weapons)
        if (WeaponItem* item = tile.Get(); item && item->weaponAttributes.type == weaponClass) {
            InitWeapon(*item);
            return;
        }
}

void WeaponStore::InitWeaponsItems() {
    // InitWeapon takes the weapon by value, so a tile can be handed its own record.
    for (rv::Ref<WeaponItem>& tile : ref_Weapons)
        if (WeaponItem* item = tile.Get()) item->InitWeapon(item->weaponAttributes, *this);
}

// The item and its record must be set first, as the three steps below read them. The stat bars are
// left to OnFrame, which eases them toward the new values.
void WeaponStore::InitWeapon(WeaponItem& w) {
    currentWeaponItem.Reset(&w);
    currentWeaponAttributes = w.weaponAttributes;
    InitWeaponStats();
    SetWeaponModel();
    SetWeaponsSelectedPanel();
}

// Also runs after equipping, to read the stored state again. Both buttons go off first and exactly
// one comes back at the end: select for an owned weapon, buy for any other.
void WeaponStore::InitWeaponStats() {
    Weapon& shown = currentWeaponAttributes;
    Show(btn_Buy.Get(), false);
    Show(btn_SelectWeapon.Get(), false);
    for (rv::Ref<rv::SceneObject>& h : weaponTypeHighlighters)
        if (rv::SceneObject* o = h.Get()) o->SetOn(false);
    const int highlighter = GetWeaponHighlighterTypeIndex(shown.type);
    if (highlighter < static_cast<int>(weaponTypeHighlighters.size()))
        if (rv::SceneObject* o = weaponTypeHighlighters[static_cast<size_t>(highlighter)].Get())
            o->SetOn(true);
    if (rv::Text* t = txt_WeaponName.Get()) t->text = shown.WeaponName();

    const bool owned = IsOwned(shown);
    rv::Text* equipLabel = ButtonLabel(btn_SelectWeapon.Get());
    if (owned) {
        // Equipped is judged by weaponIndex, the value OnSelectWeapon stores, while ownership goes
        // by name. The button of the equipped weapon is made insensitive.
        const bool equipped = GC::GetGameIntegerGameValue(GC::gameSelectedWeapon) == shown.weaponIndex;
        if (equipLabel) equipLabel->text = equipped ? "EQUIPPED" : "EQUIP";
        if (rv::Button* b = btn_SelectWeapon.Get()) b->sensitive = !equipped;
    } else {
        if (equipLabel) equipLabel->text.clear();
        if (rv::Button* b = btn_SelectWeapon.Get()) b->sensitive = true;
    }
    if (rv::Text* price = ButtonLabel(btn_Buy.Get()))
        price->text = std::to_string(shown.purchasingAttributes.weaponPrice);
    Show(btn_Buy.Get(), !owned);
    Show(btn_SelectWeapon.Get(), owned);
}

// Besides returning the index, this writes the type's word to the label. The index must match the
// order of weaponTypeHighlighters; none is treated as a pistol, index 0.
int WeaponStore::GetWeaponHighlighterTypeIndex(WeaponType t) {
    const char* word = "PISTOL";
    int index = 0;
    switch (t) {
        case WeaponType::assault:
            word = "ASSAULT", index = 1;
            break;
        case WeaponType::sniper:
            word = "SNIPER", index = 2;
            break;
        case WeaponType::heavy:
            word = "HEAVY", index = 3;
            break;
        case WeaponType::pistol:
        case WeaponType::none:
            break;
    }
    if (rv::Text* text = txt_Weapontype.Get()) text->text = word;
    return index;
}

void WeaponStore::SetWeaponModel() {
    // All models in the table go off before the viewed one goes on, so no earlier model stays on
    // the stage. The reverse order would hide the viewed model too.
    for (Weapon& w : weapons)
        if (rv::SceneObject* model = w.weaponObj.Get()) model->SetOn(false);
    if (rv::SceneObject* model = currentWeaponAttributes.weaponObj.Get()) model->SetOn(true);
}

void WeaponStore::SetWeaponsSelectedPanel() {
    for (rv::Ref<WeaponItem>& tile : ref_Weapons)
        if (WeaponItem* item = tile.Get()) item->SetSelectedPanel(false);
    if (WeaponItem* item = currentWeaponItem.Get()) item->SetSelectedPanel(true);
}

void WeaponStore::OnSelectWeapon() {
    // Only an owned weapon is equipped: the button of one not yet bought
    // is hidden, but a press can arrive in the frame it hides.
    if (IsOwned(currentWeaponAttributes))
        GC::SetintegerGameValue(GC::gameSelectedWeapon, currentWeaponAttributes.weaponIndex);
    // Reads the index just stored, which turns the label to EQUIPPED and disables the button.
    InitWeaponStats();
    GC::PlayButtonSound();
}

void WeaponStore::PurchaseByGold() {
    Purchase(GC::gameGoldKey, "Gold", true);
}

void WeaponStore::PurchaseByCash() {
    // The gold label does not show cash, so it is not refreshed.
    Purchase(GC::gameCashKey, "Cash", false);
}

void WeaponStore::Purchase(const std::string& balanceKey, const char* currencyWord, bool refreshLabel) {
    Weapon& shown = currentWeaponAttributes;
    // A purchase is one decision: a weapon already owned is never paid for
    // again, however many presses reach the buy button before it hides.
    if (!currentWeaponItem || IsOwned(shown)) return;
    const int balance = GC::GetGameIntegerGameValue(balanceKey);
    // A negative price from content must not pay the player.
    const int price = std::max(shown.purchasingAttributes.weaponPrice, 0);
    // A balance equal to the price is enough: 300 buys a weapon priced 300, while 299 opens the
    // popup and changes nothing.
    if (balance < price) {
        ShowPopup(currencyWord);
        return;
    }
    // The balance is given a change, not a new total, hence the minus sign.
    GC::SetVariableIntegerGameValue(balanceKey, -price);
    // The key must hold 1 before InitWeapon runs, since that reads ownership again to swap the buy
    // button for the select button.
    GC::SetintegerGameValue(shown.WeaponName(), 1);
    if (WeaponItem* item = currentWeaponItem.Get()) InitWeapon(*item);
    if (refreshLabel && refreshGoldLabel) refreshGoldLabel();
    ShowCongratsPopup("You have successfully purchased " + shown.WeaponName() + " .");
}

void WeaponStore::BuyWeapon() {
    GC::PlayButtonSound();
    // Any purchase type other than Cash is paid in gold.
    if (currentWeaponAttributes.purchasingAttributes.purchaseType == PurchaseType::Cash)
        PurchaseByCash();
    else
        PurchaseByGold();
}

void WeaponStore::ShowPopup(const std::string& str) {
    ShowOneButtonPopup("Sorry!", "You don't have enough " + str + " to purchase this weapon.", "Cancel");
}

void WeaponStore::ShowCongratsPopup(const std::string& str) {
    ShowOneButtonPopup("Congratulatins!", str, "OK");
}

void WeaponStore::ShowOneButtonPopup(const std::string& title, const std::string& text,
                                     const std::string& caption) {
    ShowStorePopup(screen, title, text, caption);
}

void WeaponStore::OnNext() {
    UIManager* manager = UIManager::Instance();
    // A team match goes to the opponents screen and starts the line-up, even when there is no
    // UIManager; any other mode goes directly to loading.
    if (GC::isTDM) {
        if (manager) manager->GoToScreen(UIScreenType::OpenentSelection);
        if (startLineUp) startLineUp();
    } else if (manager) {
        manager->GoToScreen(UIScreenType::Loading);
    }
    GC::PlayButtonSound();
}

void WeaponStore::OnFrame() {
    if (!m_built) return;
    const Weapon& shown = currentWeaponAttributes;
    // `time` is the fraction of the remaining gap closed per frame, not a duration: at 0.1, a bar
    // at 0 with target 0.8 moves to 0.08, then 0.152.
    EaseStatBar(img_WeaponDamage.Get(), shown.weaponDamage, time);
    EaseStatBar(img_WeaponClip.Get(), shown.weaponClipSize, time);
    EaseStatBar(img_WeaponRange.Get(), shown.weaponRange, time);
    EaseStatBar(img_WeaponAccuracy.Get(), shown.weaponAccuracy, time);
}

}  // namespace game
