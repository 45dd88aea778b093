/*
 * Lets the player choose a mode and a level on the selected map, then starts the mission.
 * InitGameMode is the hub: for an open mode it sets currentMode and refreshes the buttons, level
 * details and weapon line, while for a locked one it shows only what is still to be cleared. Locks
 * and progress come from cleared-level counts stored per mode and map. The first frame picks the
 * mode before it builds the level buttons, because their state depends on it; later visits go
 * through OnShown. OnPlay writes the choice to GameConfiguration for the mission to read.
 */
#include "game/menus/UIModeSelection.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"
#include "game/core/MissionWeapon.h"
#include "game/core/ModeTable.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/UILevelItem.h"
#include "game/ui/UILoading.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIScreen.h"

namespace game {

using GC = GameConfiguration;

namespace {

// A reference that yields nothing is skipped, so callers can fill widgets without checking that
// each is wired.
void SetText(rv::Ref<rv::Text>& ref, const std::string& text) {
    if (rv::Text* t = ref.Get()) t->text = text;
}

void SetOn(rv::Ref<rv::SceneObject>& ref, bool on) {
    if (rv::SceneObject* o = ref.Get()) o->SetOn(on);
}

}  // namespace

// A mode named Assault on map 2 gives "Assault_2_clearedLevel". Stored progress is found by this
// exact text, so changing the format or a mode's name loses sight of the counts already saved.
std::string UIModeSelection::ProgressKey(const std::string& modeName, int episode) {
    return modeName + "_" + std::to_string(episode) + "_clearedLevel";
}

void UIModeSelection::OnCreated() {
    if (rv::Button* play = btn_Play.Get()) play->clicked.Connect([this] { OnPlay(); });
    if (rv::Button* get = btn_GetWeapon.Get())
        get->clicked.Connect([this] {
            GC::PlayButtonSound();
            // The mode is looked up at the press, so the store opens for the class of the mode
            // then current.
            if (currentMode && openWeaponStore)
                openWeaponStore(MissionWeapon::ClassOfMode(currentMode->index));
        });
    for (const UIGameMode& mode : gameModes) {
        rv::SceneObject* object = mode.btn_Mode.Get();
        if (!object) continue;
        // An unavailable mode has its button hidden and gets no handler.
        if (!mode.isAvailable) {
            object->SetOn(false);
            continue;
        }
        if (rv::Button* button = object->Get<rv::Button>()) {
            // The handler captures a copy of the number, not the loop's reference to the mode.
            const int index = mode.index;
            button->clicked.Connect([this, index] {
                InitGameMode(index);
                CheckForBonusRound();
                GC::PlayButtonSound();
            });
        }
    }
    // Set before any mode is shown, because the progress keys behind every lock check contain the
    // map.
    selectedEpisodeIndex = GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment);
}

void UIModeSelection::OnShown() {
    // Another map may have been chosen since the last visit.
    MainMenuController* c = MainMenuController::Instance();
    selectedEpisodeIndex = c ? c->SelectedMap() : GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment);
    // Before the first mode has been chosen there is nothing to refresh; OnFirstFrame makes that
    // choice.
    if (!currentMode) return;
    // Progress is counted per map, so a mode open on the last map may be locked on this one; then
    // the first open mode takes its place.
    const int shown = IsUnlocked(*currentMode) ? currentMode->index : FirstUnlockedMode();
    if (shown >= 0) InitGameMode(shown);
    // The next level to play may be a bonus round: the player hears of it
    // when the screen comes into view, not while it waits hidden.
    CheckForBonusRound();
}

// The stored mode is used only if it is in range and open on this map. InitGameMode comes before
// CreateLevelButtons because each new button asks ClearedLevels for its state, and that answers 0
// while there is no current mode.
void UIModeSelection::OnFirstFrame() {
    int stored = GC::GetGameIntegerGameValue(GC::gameModeKey);
    if (stored < 0 || static_cast<size_t>(stored) >= gameModes.size()) {
        rv::Log::Warning("[UIModeSelection] The stored mode " + std::to_string(stored) +
                         " is not one of the " + std::to_string(gameModes.size()) +
                         "; showing the first open mode.");
        stored = FirstUnlockedMode();
    } else if (!IsUnlocked(gameModes[static_cast<size_t>(stored)])) {
        stored = FirstUnlockedMode();
    }
    if (stored >= 0) InitGameMode(stored);
    CreateLevelButtons();
    StartSequence(ShowTips());
    // Back from a mission the screen opens with the scene, before this frame.
    if (UIManager* ui = UIManager::Instance(); ui && ui->GetActiveScreen() == Get<UIScreen>())
        CheckForBonusRound();
}

int UIModeSelection::FirstUnlockedMode() const {
    for (size_t i = 0; i < gameModes.size(); ++i)
        if (gameModes[i].isAvailable && IsUnlocked(gameModes[i])) return static_cast<int>(i);
    // With no open mode the first one is shown with its lock panel; -1 means there are no modes,
    // and callers test for it.
    return gameModes.empty() ? -1 : 0;
}

bool UIModeSelection::IsUnlocked(const UIGameMode& mode) const {
    // A mode that asks for no cleared levels is open from the start.
    if (mode.completeLevelsCount <= 0) return true;
    const int prerequisite = mode.completeLevelsModeIndex;
    // A requirement that points at no existing mode can't be met, so the mode stays locked.
    if (prerequisite < 0 || static_cast<size_t>(prerequisite) >= gameModes.size()) return false;
    const std::string key =
        ProgressKey(gameModes[static_cast<size_t>(prerequisite)].name, selectedEpisodeIndex);
    // If 5 levels are asked for, a stored count of 4 keeps the mode locked and 5 opens it. Only
    // progress on the selected map counts.
    return GC::GetGameIntegerGameValue(key) >= mode.completeLevelsCount;
}

int UIModeSelection::ClearedLevels(int episode) const {
    // Answers for the current mode, so the same level button can be open in one mode and locked in
    // another.
    return currentMode ? GC::GetGameIntegerGameValue(ProgressKey(currentMode->name, episode)) : 0;
}

bool UIModeSelection::IsRewardLevel(int levelNumber) const {
    // Takes a level number from 1, while GetLevelType takes a list position from 0: reward level 3
    // sits at position 2.
    if (!currentMode || levelNumber < 1 || static_cast<size_t>(levelNumber) > currentMode->levels.size())
        return false;
    return currentMode->levels[static_cast<size_t>(levelNumber - 1)].type == LevelType::Reward;
}

LevelType UIModeSelection::GetLevelType(int i) const {
    if (!currentMode || i < 0 || static_cast<size_t>(i) >= currentMode->levels.size()) return LevelType::none;
    return currentMode->levels[static_cast<size_t>(i)].type;
}

void UIModeSelection::InitGameMode(int i) {
    if (i < 0 || static_cast<size_t>(i) >= gameModes.size()) {
        rv::Log::Warning("[UIModeSelection] There is no mode " + std::to_string(i) + " to show.");
        return;
    }
    for (UIGameMode& mode : gameModes) {
        // Every highlight goes off and every lock is worked out again first, since the map or the
        // progress may have changed; the chosen mode's highlight follows.
        SetOn(mode.objAnim, false);
        SetOn(mode.objLocked, !IsUnlocked(mode));
    }
    UIGameMode& mode = gameModes[static_cast<size_t>(i)];
    SetOn(mode.objAnim, true);
    if (IsUnlocked(mode)) {
        // Switched on before RefreshLevelStats, which turns the panel off again for a mode without
        // levels.
        SetOn(pnl_ModeStats, true);
        SetOn(pnl_Bottom, true);
        SetOn(pnl_locked, false);
        SetOn(pnl_SuperPower, ModeHasSuperPower(mode.mode));
        // Set before the refreshes below, which all read it. It points into gameModes, so that
        // vector must not be resized while the pointer is in use.
        currentMode = &mode;
        SetText(txt_ModeTittle, mode.name);
        RefreshLevelButtons();
        RefreshLevelStats();
        InitStats();
        return;
    }
    // currentMode is left alone on this path, so the level buttons and the selected level still
    // belong to the mode shown before.
    SetOn(pnl_ModeStats, false);
    SetOn(pnl_Bottom, false);
    SetOn(pnl_Levels, false);
    SetOn(pnl_SuperPower, false);
    SetOn(pnl_locked, true);
    // The title names the mode in view, even though the mode last shown
    // stays the one a press of play would start.
    SetText(txt_ModeTittle, mode.name);
    // Stays null when the index names no mode; the message then says "another" in place of a name.
    const UIGameMode* prerequisite =
        mode.completeLevelsModeIndex >= 0 &&
                static_cast<size_t>(mode.completeLevelsModeIndex) < gameModes.size()
            ? &gameModes[static_cast<size_t>(mode.completeLevelsModeIndex)]
            : nullptr;
    if (rv::SceneObject* locked = pnl_locked.Get())
        if (rv::Text* text = locked->Find<rv::Text>(true))
            text->text = "Complete " + std::to_string(mode.completeLevelsCount) + " levels of " +
                         (prerequisite ? prerequisite->name : std::string("another")) +
                         " mode to unlock this mode.";
}

float UIModeSelection::NextYPos() {
    if (yPos.empty()) return 0.0f;
    // Deals the heights out in turn: with three of them, the fourth button gets the first height
    // again.
    const float y = yPos[static_cast<size_t>(yPosCounter) % yPos.size()];
    yPosCounter = (yPosCounter + 1) % static_cast<int>(yPos.size());
    return y;
}

void UIModeSelection::CreateLevelButtons() {
    rv::SceneObject* parent = pnl_Levels.Get();
    // The buttons are built once, from the level list of the mode at position 1, and then shared
    // by the modes. A filled ref_LevelItems stops a second build.
    if (!parent || !itemLevel || !ref_LevelItems.empty() || gameModes.size() < 2) return;
    for (const UILevelData& level : gameModes[1].levels) {
        rv::SceneObject& object =
            GetWorld().Spawn(itemLevel, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
        UILevelItem* item = object.Get<UILevelItem>();
        if (!item) {
            rv::Log::Error("[UIModeSelection] The level button template has no UILevelItem.");
            return;
        }
        object.name = "Level" + std::to_string(level.index);
        ref_LevelItems.emplace_back(item);
        // Passes this screen as controller, which the button needs for its state and its presses.
        item->InitStats(level.index, NextYPos(), *this);
    }
    RefreshLevelButtons();
    // Run again although InitGameMode has done so: no buttons existed then, so the selected level
    // could not be highlighted.
    RefreshLevelStats();
}

void UIModeSelection::RefreshLevelButtons() {
    for (auto& ref : ref_LevelItems)
        if (UILevelItem* item = ref.Get()) item->CheckStatus();
}

void UIModeSelection::RefreshLevelStats() {
    if (!currentMode) return;
    // A mode without levels hides its statistics and level row and clears both texts;
    // selectedLevelIndex keeps its last value.
    const auto& levels = currentMode->levels;
    if (levels.empty()) {
        SetOn(pnl_ModeStats, false);
        SetOn(pnl_Levels, false);
        // A team match has no level: the last mode's level would read as this one's.
        SetText(txt_LevelDescription, "");
        SetText(txt_LevelBriefing, "");
        return;
    }
    const int count = static_cast<int>(levels.size());
    // With 3 of 10 cleared the bar stands at 0.3, the text reads "3/10" and position 3, level 4,
    // is selected. A negative count is raised to 0, as PopulateLevelInfo would reject the position
    // it leads to.
    int cleared = ClearedLevels(selectedEpisodeIndex);
    if (cleared < 0) cleared = 0;
    if (rv::Image* bar = img_LevelCompleteBar.Get())
        bar->SetFillFraction(std::min(1.0f, static_cast<float>(cleared) / static_cast<float>(count)));
    SetText(txt_ModeLevels, std::to_string(cleared) + "/" + std::to_string(count));
    // With every level cleared the last one stays selected, to be played again.
    PopulateLevelInfo(std::min(cleared, count - 1));
    SetOn(pnl_Levels, true);
}

void UIModeSelection::PopulateLevelInfo(int p) {
    // A position outside the list changes nothing, so the level selected before stays selected.
    if (!currentMode || p < 0 || static_cast<size_t>(p) >= currentMode->levels.size()) return;
    const UILevelData& level = currentMode->levels[static_cast<size_t>(p)];
    // This number, not the position p, is what OnPlay stores and what the bonus check uses.
    selectedLevelIndex = level.index;
    SetText(txt_LevelDescription, std::to_string(level.index) + " - " + level.description);
    // Briefings are listed by map; a level with none for this map shows an empty text.
    const bool briefed =
        selectedEpisodeIndex >= 0 && static_cast<size_t>(selectedEpisodeIndex) < level.briefings.size();
    SetText(txt_LevelBriefing, briefed ? level.briefings[static_cast<size_t>(selectedEpisodeIndex)] : "");
    SetText(txt_LevelPP, std::to_string(level.perkPoints));
    SetText(txt_LevelMinimumReward, std::to_string(level.minimumReward));
    if (ref_LevelItems.empty()) return;
    // All highlights go off before one goes on, so no two buttons stay lit.
    for (auto& ref : ref_LevelItems)
        if (UILevelItem* item = ref.Get()) item->SetHighlight(false);
    if (static_cast<size_t>(p) < ref_LevelItems.size())
        if (UILevelItem* item = ref_LevelItems[static_cast<size_t>(p)].Get()) item->SetHighlight(true);
}

void UIModeSelection::OnLevel(int i) {
    PopulateLevelInfo(i - 1);
    GC::PlayButtonSound();
}

void UIModeSelection::InitStats() {
    SetText(txt_MediKits, std::to_string(GC::GetGameIntegerGameValue(GC::gameMedicalKit)));
    SetText(txt_Grenades, std::to_string(GC::GetGameIntegerGameValue(GC::gameGrenade)));
    if (!currentMode) return;
    // Sets picture and word together; a picture position beyond the list changes the word only.
    auto show = [this](size_t picture, const std::string& word) {
        if (rv::Image* image = img_Weapon.Get(); image && picture < sprWeapons.size())
            image->sprite = sprWeapons[picture];
        SetText(txt_WeaponType, word);
    };
    switch (currentMode->mode) {
        case GameModes::Sniper:
            show(0, "Sniper");
            break;
        case GameModes::Assault:
            show(1, "Assault");
            break;
        case GameModes::Galting:
            show(2, "Heavy");
            break;
        case GameModes::TDM:
            if (MainMenuController* c = MainMenuController::Instance()) {
                // A team match shows the weapon the player has selected, not a picture fixed by
                // the mode.
                const Weapon weapon = c->GetSelectedWeapon();
                if (rv::Image* image = img_Weapon.Get()) image->sprite = weapon.sil_Weapon;
                SetText(txt_WeaponType, std::string(EnumName(weapon.type)));
            }
            break;
        default:
            break;
    }
    // Comes last, since it may hide the picture and the word just set in favour of the store
    // button.
    ShowMissionWeapon();
}

void UIModeSelection::ShowMissionWeapon() {
    MainMenuController* c = MainMenuController::Instance();
    if (!currentMode || !c) return;
    std::vector<Weapon> table = c->GetGameWeapons();
    const WeaponType weaponClass = MissionWeapon::ClassOfMode(currentMode->index);
    const int handed = MissionWeapon::HandedIndex(
        table, weaponClass, GC::GetGameIntegerGameValue(GC::gameSelectedWeapon),
        [&table](size_t i) { return GC::GetGameIntegerGameValue(table[i].WeaponName()) == 1; });
    // A negative index means that no weapon in the table was found to hand out for this mode's
    // class.
    if (handed >= 0) {
        SetText(txt_MissionWeapon, "Weapon: " + table[static_cast<size_t>(handed)].WeaponName());
        if (rv::Button* get = btn_GetWeapon.Get()) get->Object().SetOn(false);
        if (rv::Image* image = img_Weapon.Get()) image->Object().SetOn(true);
        if (rv::Text* type = txt_WeaponType.Get()) type->Object().SetOn(true);
        return;
    }
    // The name is that of the first pistol in the table, with the plain word kept if the table has
    // none.
    std::string pistol = "Pistol";
    for (Weapon& w : table)
        if (w.type == WeaponType::pistol) {
            pistol = w.WeaponName();
            break;
        }
    SetText(txt_MissionWeapon, "Weapon: " + pistol + ", no " + MissionWeapon::ClassWords(weaponClass));
    // The store button is offered for classes other than assault, and only when there is a
    // callback to open the store.
    const bool offer = weaponClass != WeaponType::assault && static_cast<bool>(openWeaponStore);
    if (rv::Button* get = btn_GetWeapon.Get()) get->Object().SetOn(offer);
    // Picture and word are on exactly when the button is off, here and in the branch above.
    if (rv::Image* image = img_Weapon.Get()) image->Object().SetOn(!offer);
    // The weapon line above already names the class the offer is for.
    if (rv::Text* type = txt_WeaponType.Get()) type->Object().SetOn(!offer);
}

void UIModeSelection::LoadGameplay() {
    UIManager* ui = UIManager::Instance();
    if (ui) ui->GoToScreen(UIScreenType::Loading);
    MainMenuController* c = MainMenuController::Instance();
    // The map number picks the scene to load: map 2 loads "Gameplay2".
    const int episode = c ? c->SelectedMap() : GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment);
    if (UILoading* loader = loading.Get())
        loader->Init("Gameplay" + std::to_string(episode));
    else
        rv::Log::Error("[UIModeSelection] No loading screen is wired; the mission cannot start.");
}

void UIModeSelection::OnPlay() {
    if (!currentMode) {
        GC::PlayButtonSound();
        return;
    }
    // OnFirstFrame reads this value back, so the screen reopens on the mode last played.
    GC::SetintegerGameValue(GC::gameModeKey, currentMode->index);
    if (MainMenuController* c = MainMenuController::Instance()) {
        GC::gameWeapons = c->GetGameWeapons();
        GC::sprPlayerAvatar = c->GetPlayerAvatar();
    }
    if (currentMode->mode == GameModes::TDM) {
        // Each branch sets isTDM, because the flag is shared and would otherwise keep the value of
        // the last match.
        GC::isTDM = true;
        if (UIManager* ui = UIManager::Instance()) ui->GoToScreen(UIScreenType::TDMTeams);
        // A team match does not load the mission from here; the line-up callback takes over.
        if (startLineUp)
            startLineUp();
        else
            rv::Log::Error("[UIModeSelection] No team line-up is wired; the match cannot start.");
    } else if (currentMode->mode == GameModes::TeamsUp) {
        GC::isTDM = false;
        if (getTeams) {
            auto teams = getTeams();
            // Both teams are replaced together; with fewer than two, neither is touched.
            if (teams.size() >= 2) {
                GC::teamAData = std::move(teams[0]);
                GC::teamBData = std::move(teams[1]);
            }
        }
        LoadGameplay();
    } else {
        GC::isTDM = false;
        GC::SetintegerGameValue(GC::gameSelectedLevelKey, selectedLevelIndex);
        LoadGameplay();
        if (selectedLevelIndex >= 1 &&
            static_cast<size_t>(selectedLevelIndex) <= currentMode->levels.size()) {
            // Turns the level number back into a list position, after the check above has ruled
            // out 0 and numbers past the end.
            const UILevelData& level = currentMode->levels[static_cast<size_t>(selectedLevelIndex - 1)];
            GC::SetintegerGameValue(GC::gameLevelPP, level.perkPoints);
            GC::SetintegerGameValue(GC::gameLevelMinimumReward, level.minimumReward);
        }
    }
    GC::PlayButtonSound();
}

void UIModeSelection::CheckForBonusRound() {
    // isInitiated is set with the first message, so moving between modes and levels afterwards
    // does not repeat it.
    if (isInitiated || !currentMode || currentMode->levels.empty()) return;
    if (GetLevelType(selectedLevelIndex - 1) != LevelType::Reward) return;
    isInitiated = true;
    // The action is registered under its name before CallLater asks for it 0.3 seconds ahead. It
    // captures nothing from this screen and looks up the UIManager when it runs.
    RegisterCall(DelayedCall::ShowBonusMessage, [] {
        if (UIManager* ui = UIManager::Instance())
            ui->ShowPopup(UIPopupType::OneButtonPopup, "Congratulations",
                          "Bonus round is unlocked. Go and get your reward.",
                          {{"OK", [] {
                                if (UIManager* m = UIManager::Instance()) m->DismissPopup();
                                GC::PlayButtonSound();
                            }}});
    });
    CallLater(DelayedCall::ShowBonusMessage, 0.3f);
}

rv::Sequence UIModeSelection::ShowTips() {
    co_await rv::Wait(1.0f);
    // Tested anew on each round, so an empty list ends the sequence instead of reaching the random
    // pick.
    while (!tips.empty()) {
        // The pick is used as an index without a check, which relies on Between leaving out its
        // upper bound.
        const int k = GetWorld().GetRandom().Between(0, static_cast<int>(tips.size()));
        SetText(txt_Tips, tips[static_cast<size_t>(k)]);
        co_await rv::Wait(static_cast<float>(GetWorld().GetRandom().Between(2, 5)));
    }
}

}  // namespace game
