/*
 * Turns stored numbers into the menu's weapons, pictures and labels, and hands out one-time
 * offers. Lookups of the player's choices go through StoredIndex, which keeps a bad stored value
 * from reaching a table, while bot data is drawn through RandomEntry. On the first frame the
 * labels are filled, the weapon award is checked, the round counters are cleared and the start-up
 * offer is scheduled. The persistent values live in GameConfiguration, so whoever changes them has
 * to call the matching Init method for the labels to follow.
 */
#include "game/menus/MainMenuController.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/World.h"
#include "engine/ui/Image.h"
#include "game/core/GameConfiguration.h"
#include "game/menus/UIModeSelection.h"
#include "game/store/AdsManager.h"
#include "game/ui/PlayerName.h"
#include "game/ui/UIManager.h"

namespace game {

using GC = GameConfiguration;

// With 5 entries, a stored 3 is returned as it is, while 7 or -2 is logged and gives 0. The store
// is not corrected here, so a bad value is logged again on the next call. Callers must test for -1
// before using the result as an index.
int StoredIndex(const std::string& key, size_t size, const char* what) {
    if (size == 0) return -1;
    const int stored = GC::GetGameIntegerGameValue(key);
    if (stored >= 0 && static_cast<size_t>(stored) < size) return stored;
    rv::Log::Warning("[Menu] The stored " + std::string(what) + " " + std::to_string(stored) + " (key '" +
                     key + "') is not one of the " + std::to_string(size) + "; using the first one.");
    return 0;
}

namespace {

// Returns a copy, or a default T for an empty list. Between leaves its upper bound out, so the
// list's size can be passed without reading past the end. With no current world the first entry is
// used.
template <class T>
T RandomEntry(const std::vector<T>& list) {
    if (list.empty()) return T{};
    rv::World* world = rv::World::Current();
    const int i = world ? world->GetRandom().Between(0, static_cast<int>(list.size())) : 0;
    return list[static_cast<size_t>(i)];
}

}  // namespace

void MainMenuController::OnCreated() {
    // Not the base's step: this controller lives and dies with the menu scene.
}

Weapon MainMenuController::GetSelectedWeapon() const {
    const int i = StoredIndex(GC::gameSelectedWeapon, gameWeapons.size(), "weapon");
    // The test for -1 must come before the cast, which would turn it into a huge index.
    return i < 0 ? Weapon{} : gameWeapons[static_cast<size_t>(i)];
}

std::string MainMenuController::GetPlayerName() const {
    return StoredPlayerName();
}

int MainMenuController::GetPlayerPerkPoints() const {
    return GC::GetGameIntegerGameValue(GC::gamePlayerPerksPoints);
}

std::string MainMenuController::GetPlayerAvatar() const {
    const int i = StoredIndex(GC::gamePlayerIcon, avatarIcons.size(), "avatar");
    return i < 0 ? std::string() : avatarIcons[static_cast<size_t>(i)];
}

std::string MainMenuController::GetPlayerFlag() const {
    const int i = StoredIndex(GC::gamePlayerRegion, countryFlags.size(), "region");
    return i < 0 ? std::string() : countryFlags[static_cast<size_t>(i)];
}

std::string MainMenuController::GetRandomAvatar() const {
    return RandomEntry(avatarIcons);
}

std::string MainMenuController::GetCountryFlag() const {
    return RandomEntry(countryFlags);
}

std::string MainMenuController::GetBotsName() const {
    return RandomEntry(botsName);
}

// Unlike the other lookups this one repairs the store: with mapCount 3 and a stored 4, StoredIndex
// logs and returns 0, the comparison sees 0 against 4, and 0 is written back. The next call then
// finds a valid value and logs nothing.
int MainMenuController::SelectedMap() const {
    const int map = StoredIndex(GC::gameSelectedEnvironment, static_cast<size_t>(mapCount), "map");
    if (map != GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment))
        GC::SetintegerGameValue(GC::gameSelectedEnvironment, std::max(0, map));
    // With no maps StoredIndex gives -1, which is raised to 0 so that callers always get a
    // non-negative map number.
    return std::max(0, map);
}

void MainMenuController::OnFirstFrame() {
    // Publishes the scene's weapon table as GameConfiguration's own list.
    GC::gameWeapons = gameWeapons;
    InitPlayerProfileStats();
    InitCashAndCoins();
    CheckForGatling();
    // Coming back to the menu wipes the round wins of both teams and the round counter, so the
    // last match's score does not carry over.
    GC::SetintegerGameValue(GC::gameTeamAWinRound, 0);
    GC::SetintegerGameValue(GC::gameTeamBWinRound, 0);
    GC::SetintegerGameValue(GC::gameTeamsRoundKey, 0);
    // The delayed call is found by its name, so the registered name and the one given to CallLater
    // must be the same.
    RegisterCall(DelayedCall::InitStartPopup, [this] { InitStartPopup(); });
    CallLater(DelayedCall::InitStartPopup, 0.5f);
}

void MainMenuController::InitStats() {
    InitPlayerProfileStats();
    InitCashAndCoins();
}

// Reads the store afresh on each call and skips widgets that are not wired. With 150 points of 600
// needed, the text reads "150/600" and the bar is filled to 0.25.
void MainMenuController::InitPlayerProfileStats() {
    const int level = GC::GetGameIntegerGameValue(GC::gamePlayerLevel);
    const int points = GC::GetGameIntegerGameValue(GC::gamePlayerPerksPoints);
    const int needed = GC::GetGameIntegerGameValue(GC::gamePlayerTotalPerkPoints);
    if (rv::Image* icon = playerStats.img_PlayerIcon.Get()) icon->sprite = GetPlayerAvatar();
    if (rv::Text* t = playerStats.txt_PlayerLevel.Get()) t->text = std::to_string(level);
    if (rv::Text* t = playerStats.txt_PlayerName.Get()) t->text = GetPlayerName();
    if (rv::Text* t = playerStats.txt_PlayerPerkPoints.Get())
        t->text = std::to_string(points) + "/" + std::to_string(needed);
    // A need of 0 (a damaged store) shows an empty bar rather than dividing by it.
    if (rv::Image* bar = playerStats.img_PlayerLevelBar.Get())
        bar->SetFillFraction(needed > 0 ? static_cast<float>(points) / static_cast<float>(needed) : 0.0f);
}

void MainMenuController::InitCashAndCoins() {
    if (rv::Text* t = txt_gold.Get()) t->text = std::to_string(GC::GetGameIntegerGameValue(GC::gameGoldKey));
}

// Needs at least two modes and six weapons, because it reads the mode at index 1 and the weapon at
// index 5; with fewer it does nothing.
void MainMenuController::CheckForGatling() {
    UIModeSelection* modes = modeSelection.Get();
    if (!modes || modes->gameModes.size() < 2 || gameWeapons.size() <= 5) return;
    // The key is built from the mode's name: a mode called "Raid" would give
    // "Raid_0_clearedLevel". Renaming a mode therefore points this check at another counter.
    const std::string key = modes->gameModes[1].name + "_0_clearedLevel";
    // The counter must equal 10 exactly; 9 and 11 both end here.
    if (GC::GetGameIntegerGameValue(key) != kAwardClearedLevels) return;
    const std::string& owned = gameWeapons[5].WeaponName();
    if (GC::GetGameIntegerGameValue(owned) != 0) return;
    // The weapon's name is its ownership key, and a nonzero value ends the check above, so the
    // award is given once. It is stored before the popup is requested and does not depend on a
    // UIManager being there.
    GC::SetintegerGameValue(owned, 1);
    if (UIManager* ui = UIManager::Instance())
        ui->ShowPopup(UIPopupType::OneButtonPopup, "Congratulations",
                      "You have been awarded by a M-134 weapon.",
                      {{"OK", [] {
                            if (UIManager* m = UIManager::Instance()) m->DismissPopup();
                        }}});
}

void MainMenuController::InitStartPopup() {
    rv::SceneObject* offer = startPopup.Get();
    AdsManager* ads = AdsManager::Instance();
    const bool show = ads && ads->HasRewardedVideo() && GC::GetGameIntegerGameValue(kRewardPopupKey) == 0;
    // The offer is marked as used only when a video is ready. A start without one hides the popup
    // but leaves the key at 0, so a later start can still make the offer.
    if (show) GC::SetintegerGameValue(kRewardPopupKey, 1);
    if (offer) offer->SetOn(show);
}

// The callback holds a Ref rather than a bare this, because the controller goes away with the menu
// scene. The bundle is booked in the store whether or not the controller still exists; the labels
// are refreshed only if it does.
void MainMenuController::ShowRewardVideo() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    rv::Ref<MainMenuController> self(this);
    ads->ShowRewardedVideo([self] {
        GC::SetVariableIntegerGameValue(GC::gameGrenade, 2);
        GC::SetVariableIntegerGameValue(GC::gameMedicalKit, 2);
        GC::SetVariableIntegerGameValue(GC::gameGoldKey, 100);
        if (MainMenuController* c = self.Get()) {
            // Runs after the bundle is booked, since both refreshes are there to show the new
            // amounts.
            c->InitCashAndCoins();
            if (UIModeSelection* modes = c->modeSelection.Get()) modes->InitStats();
        }
    });
}

void MainMenuController::OnTreasureMessage() {
    if (UIManager* ui = UIManager::Instance())
        ui->ShowPopup(UIPopupType::OneButtonPopup, "Message",
                      "When you fill your bank 80% then you will be able to break it.",
                      {{"OK", [] {
                            if (UIManager* m = UIManager::Instance()) m->DismissPopup();
                        }}});
    PlaySound();
}

void MainMenuController::PlaySound() {
    GC::PlayButtonSound();
}

void MainMenuController::OnOK() {
    if (UIManager* ui = UIManager::Instance()) ui->DismissPopup();
    PlaySound();
}

}  // namespace game
