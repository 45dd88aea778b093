#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Sequence.h"
#include "engine/runtime/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameEnums.h"
#include "game/core/MenuRecords.h"
#include "game/core/TeamRecords.h"

namespace game {

class UILevelItem;
class UILoading;

// The mode and level selection of the chosen map: which modes are open,
// the level buttons (cleared, next, locked), the details of the selected
// level, and the play button that hands the mission its settings.
//
// Two choices of ours: with every level of a mode cleared the last level
// stays selected to be played again, and when the mode stored from the last
// visit is locked on this map the first open mode is shown instead.
class UIModeSelection : public rv::Component {
  public:
    // Wired in the scene.
    std::vector<UIGameMode> gameModes;
    std::vector<std::string> sprWeapons;  // sniper, assault, heavy
    rv::Ref<rv::SceneObject> pnl_ModeStats;
    rv::Ref<rv::SceneObject> pnl_Bottom;
    rv::Ref<rv::SceneObject> pnl_locked;
    rv::Ref<rv::Image> img_LevelCompleteBar;
    rv::Ref<rv::Text> txt_ModeTittle;
    rv::Ref<rv::Text> txt_ModeLevels;
    rv::Ref<rv::Text> txt_LevelDescription;
    rv::Ref<rv::Text> txt_LevelBriefing;  // the selected level's briefing on the chosen map
    rv::Ref<rv::Text> txt_LevelPP;
    rv::Ref<rv::Text> txt_LevelMinimumReward;
    rv::Ref<rv::Text> txt_Tips;
    rv::Ref<rv::Text> txt_MediKits;
    rv::Ref<rv::Text> txt_Grenades;
    rv::Ref<rv::Text> txt_WeaponType;
    rv::Ref<rv::Image> img_Weapon;
    rv::Ref<rv::Button> btn_Play;
    rv::Ref<rv::SceneObject> pnl_Levels;
    rv::Template itemLevel;  // its root carries a UILevelItem
    std::vector<float> yPos{0.0f};
    std::vector<std::string> tips;
    rv::Ref<UILoading> loading;  // the loading screen's loader
    // The line-up of team matches, wired in the scene: opening the lobby,
    // and the two teams of a TeamsUp match.
    std::function<void()> startLineUp;
    std::function<std::vector<std::vector<TDMMemberStats>>()> getTeams;
    // The weapon the mission will hand, and, where that is the pistol for a
    // mode that needs a sniper rifle or a heavy weapon, the way to the
    // weapon store on that class.
    rv::Ref<rv::Text> txt_MissionWeapon;
    rv::Ref<rv::Button> btn_GetWeapon;
    std::function<void(WeaponType)> openWeaponStore;
    // The super power choice, shown only for a mode whose missions arm one.
    rv::Ref<rv::SceneObject> pnl_SuperPower;

    // The operation it registers for a delayed call, by name.
    struct DelayedCall {
        static constexpr char ShowBonusMessage[] = "ShowBonusMessage";
    };

    // Runtime state.
    int yPosCounter = 0;
    const UIGameMode* currentMode = nullptr;
    int selectedLevelIndex = 1;
    int selectedEpisodeIndex = 0;
    std::vector<rv::Ref<UILevelItem>> ref_LevelItems;
    bool isInitiated = false;

    void InitGameMode(int i);
    void InitStats();
    void OnPlay();
    void OnLevel(int i);
    void CheckForBonusRound();
    LevelType GetLevelType(int i) const;
    void PopulateLevelInfo(int p);
    // Each time the screen shows: the chosen map read again.
    void OnShown();

    // Helpers the level buttons and the main menu read.
    int ClearedLevels(int episode) const;
    bool IsRewardLevel(int levelNumber) const;
    bool IsUnlocked(const UIGameMode& mode) const;
    static std::string ProgressKey(const std::string& modeName, int episode);

    void OnCreated() override;
    void OnFirstFrame() override;

  private:
    void CreateLevelButtons();
    void RefreshLevelButtons();
    void RefreshLevelStats();
    float NextYPos();
    rv::Sequence ShowTips();
    void LoadGameplay();
    int FirstUnlockedMode() const;
    void ShowMissionWeapon();
};

}  // namespace game
