/*
 * Shows the player's stored profile and writes changes back. On the first frame the avatar is
 * settled first, then the counters, name and flag are filled in, and last the region buttons are
 * spawned from a template. After that, OnIconChange and OnCreate each write their key before the
 * main menu's InitStats is called. The region number is read here but not written. Steps that need
 * the main menu are skipped while it has no instance.
 */
#include "game/menus/UIProfileScreen.h"

#include <string>

#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/Utf8.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/UIItemRegion.h"
#include "game/ui/PlayerName.h"
#include "game/ui/UIScreen.h"

namespace game {

using GC = GameConfiguration;

namespace {

// A label not wired in the scene is skipped, so a layout may leave out some of the counters.
void ShowCount(rv::Ref<rv::Text>& label, const std::string& key) {
    if (rv::Text* t = label.Get()) t->text = std::to_string(GC::GetGameIntegerGameValue(key));
}

}  // namespace

void UIProfileScreen::OnFirstFrame() {
    if (rv::TextEntry* field = playerName.Get())
        field->editingFinished.Connect([this](const std::string&) { OnCreate(); });
    // A stored avatar outside the choices shows, and stores, the first one;
    // the main menu's refresh has already said so in the log.
    const int stored = GC::GetGameIntegerGameValue(GC::gamePlayerIcon);
    OnIconChange(stored >= 0 && static_cast<size_t>(stored) < icons.size() ? stored : 0);
    InitScreen();
    InitRegionPanel();
}

void UIProfileScreen::InitScreen() {
    ShowCount(txt_Kills, GC::gameKillsKey);
    ShowCount(txt_Headshots, GC::gameHeadShotsKey);
    ShowCount(txt_TotalTDMMatches, GC::gameTotalTDMMatches);
    ShowCount(txt_TotalTDMWins, GC::gameTotalTDMWins);
    ShowCount(txt_TotalTDMLost, GC::gameTotalTDMLost);
    ShowCount(txt_TotalVsMatches, GC::gameTotalVsMatches);
    ShowCount(txt_TotalVsWins, GC::gameTotalVsWins);
    ShowCount(txt_TotalVsLost, GC::gameTotalVsLost);
    if (rv::TextEntry* field = playerName.Get()) {
        // Cut on read (StoredPlayerName) and again to this field's own
        // limit, so the layout always holds.
        std::string shown = StoredPlayerName();
        // A limit of 0 or less means no second cut: the name stays as StoredPlayerName gave it.
        if (field->GetMaxLength() > 0)
            shown = rv::utf8::Truncate(shown, static_cast<size_t>(field->GetMaxLength()));
        field->SetTextQuietly(shown);
        field->SetPlaceholderText(shown);
    }
    if (rv::Image* flag = img_Region.Get())
        if (MainMenuController* menu = MainMenuController::Instance()) flag->sprite = menu->GetPlayerFlag();
    MarkChosenRegion();
    // Raised last, so listeners find the counters, name, flag and region mark already refreshed.
    if (UIScreen* s = screen.Get()) s->OnShow.Emit();
}

void UIProfileScreen::OnIconChange(int i) {
    // With no icons wired there is no upper bound to check, so each i from 0 up is stored as
    // given. With 4 icons, both -1 and 4 become 0.
    if (i < 0 || (!icons.empty() && static_cast<size_t>(i) >= icons.size())) {
        rv::Log::Warning("[UIProfileScreen] Avatar " + std::to_string(i) + " is not one of the " +
                         std::to_string(icons.size()) + " choices; the first one is chosen.");
        i = 0;
    }
    GC::SetintegerGameValue(GC::gamePlayerIcon, i);
    for (rv::Ref<rv::Component>& icon : icons)
        if (rv::Component* c = icon.Get()) c->SetEnabled(false);
    // Checked again because an empty icons list lets i through the test above, and indexing it
    // would then be out of range.
    if (static_cast<size_t>(i) < icons.size())
        if (rv::Component* c = icons[static_cast<size_t>(i)].Get()) c->SetEnabled(true);
    MainMenuController* menu = MainMenuController::Instance();
    if (rv::Image* image = currentIcon.Get(); image && menu) image->sprite = menu->GetPlayerAvatar();
    if (menu) menu->InitStats();
    GC::PlayButtonSound();
}

void UIProfileScreen::OnCreate() {
    // Exactly as typed, an empty name included.
    if (rv::TextEntry* field = playerName.Get())
        GC::SetStringGameKeyValue(GC::gamePlayerNameKey, field->GetText());
    if (MainMenuController* menu = MainMenuController::Instance()) menu->InitStats();
}

// Spawns one button per flag of the main menu. Earlier buttons are not removed, so a second call
// would add a second set.
void UIProfileScreen::InitRegionPanel() {
    MainMenuController* menu = MainMenuController::Instance();
    if (!menu || !itemRegion) {
        rv::Log::Error(
            "[UIProfileScreen] '" + Object().name +
            "' needs the main menu's flags and a flag button template; the region list stays empty.");
        return;
    }
    const std::vector<std::string>& flags = menu->countryFlags;
    for (size_t i = 0; i < flags.size(); ++i) {
        rv::SceneObject& copy = GetWorld().Spawn(itemRegion);
        UIItemRegion* item = copy.Get<UIItemRegion>();
        if (!item) {
            rv::Log::Error("[UIProfileScreen] The flag button template '" + itemRegion.name +
                           "' carries no UIItemRegion.");
            // The copy is already in the world and has to be removed. The loop ends here because
            // each further copy would come from the same template.
            copy.Destroy();
            return;
        }
        item->profile.Reset(this);
        // The flag's position in countryFlags serves as its region number, so reordering that list
        // changes what a stored region means.
        item->Init(flags[i], static_cast<int>(i));
        if (rv::SceneObject* parent = pnl_Regions.Get()) copy.SetParent(parent, /*keepWorld=*/false);
    }
    // On the first frame InitScreen did its marking before these buttons existed, so it is done
    // again here.
    MarkChosenRegion();
}

void UIProfileScreen::MarkChosenRegion() {
    rv::SceneObject* list = pnl_Regions.Get();
    if (!list) return;
    const int chosen = GC::GetGameIntegerGameValue(GC::gamePlayerRegion);
    // Children without a UIItemRegion are passed over. A stored region that matches no button
    // leaves them all unmarked.
    for (size_t i = 0; i < list->ChildCount(); ++i)
        if (UIItemRegion* item = list->Child(i)->Get<UIItemRegion>())
            item->SetChosen(item->regionIndex == chosen);
}

}  // namespace game
