/*
 * Gathers a mission's scene references and tuning into one plain struct that has no methods of its
 * own. PlayerAids and ShotStager reach it through the mission's Wiring(). PlayerAids fetches a
 * reference with Get() at the moment of use and skips a screen, text or button that is null, so a
 * scene can leave those unset.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Template.h"
#include "game/core/MissionRecords.h"
#include "game/core/Place.h"

namespace rv {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace rv

namespace game {

class EnemySpawner;
class MissionComplete;
class TDMCompleteScreen;

// What the scene builder wires into a gameplay scene's mission: the screens,
// texts and buttons the mission drives, the templates it spawns from, its
// places, sounds and tuning. Set once while the scene is built; the
// mission's parts only read it.
struct MissionWiring {
    rv::Ref<rv::SceneObject> player;
    // Floating damage numbers need a FloatingCombatText on this object; without one, none are
    // shown.
    rv::Ref<rv::SceneObject> pnl_TextContainer;
    rv::Ref<rv::SceneObject> pnl_Message;
    rv::Ref<rv::SceneObject> headShot;
    rv::Ref<rv::SceneObject> shatterRig;
    rv::Ref<rv::SceneObject> scrnVictory;
    rv::Ref<rv::SceneObject> scrnGameOver;
    rv::Ref<rv::SceneObject> scrnPaused;
    rv::Ref<rv::SceneObject> scrnLoading;
    // Whether this object is on is what counts as the scope being shown.
    rv::Ref<rv::SceneObject> scrnScope;
    rv::Ref<rv::SceneObject> scrnWeapons;
    rv::Ref<rv::SceneObject> pnl_Weapons;
    rv::Ref<rv::SceneObject> pnl_KillInfoShowcase;
    rv::Ref<rv::SceneObject> pnl_TeamAMembersShowcase;
    rv::Ref<rv::SceneObject> pnl_TeamBMembersShowcase;
    rv::Template itemLevelReward;  // LevelRewardItem
    rv::Template deathReward;      // EnemyDeathWeapon
    rv::Template itemWeapon;       // WeaponItem
    rv::Template itemKillInfo;
    rv::Template lootBox;  // LootBox
    rv::Template itemTeamMember;
    rv::Ref<rv::Text> txt_TotalEnemies;
    rv::Ref<rv::Text> txt_levelIndex;
    rv::Ref<rv::Text> txt_Grenades;
    rv::Ref<rv::Text> txt_MediKit;
    rv::Ref<rv::Text> txt_LevelMessage;
    rv::Ref<rv::Text> txt_healthPercentage;
    rv::Ref<rv::Text> txt_TeamAScoreTDM;
    rv::Ref<rv::Text> txt_TeamBScoreTDM;
    rv::Ref<rv::Text> txt_TeamARoundScore;
    rv::Ref<rv::Text> txt_TeamBRoundScore;
    rv::Ref<rv::Text> txt_TimerTDM;
    rv::Ref<rv::Text> txt_TimerTeams;
    rv::Ref<rv::Text> txt_StartTime;
    rv::Ref<rv::Image> img_EnemiesIcon;
    rv::Ref<rv::Image> img_HealthBar;
    rv::Ref<rv::Image> img_HealthIcon;
    std::string spr_Skull;
    std::string spr_Box;
    // A PulseAnimation on the button's own object makes it throb when health is low.
    rv::Ref<rv::Button> btn_MedicalKit;
    // Its picture is swapped through an Image on the same object as the button.
    rv::Ref<rv::Button> btn_AutoShoot;
    std::string spr_AutoShootOn;
    std::string spr_AutoShootOFF;
    // Switched off while auto-shoot is on, and back on with it off.
    std::vector<rv::Ref<rv::SceneObject>> btnsFire;
    rv::Ref<rv::Button> btnSuperPower;
    // Holds the refill's progress as well as showing it: the next frame continues from the fill
    // fraction read back from here.
    rv::Ref<rv::Image> img_superPowerFill;
    rv::Ref<EnemySpawner> enemySpawner;
    rv::Ref<game::MissionComplete> scrnMissionComplete;
    rv::Ref<TDMCompleteScreen> screen_TDMCompleted;
    std::string shooterController;
    std::string gatlingAnimator;
    float tdm_MatchTime = 0.0f;
    float teams_RoundTime = 0.0f;
    float waitTime = 0.0f;
    int totalTeamsRound = 0;
    bool isTestMode = false;
    int modeindex = 0;
    int testLevel = 1;
    std::vector<rv::Template> enemies;
    std::vector<rv::Template> bosses;
    std::vector<rv::Template> gatlingEnemies;
    // The first entry stands in a staged line-up; an empty list falls back to the built-in
    // companion template.
    std::vector<rv::Template> playerCompanions;
    // Hidden while the sniper scope is up.
    std::vector<rv::Ref<rv::SceneObject>> zoomScrnObjects;
    std::vector<Place> availablePointsForRewards;
    std::vector<Place> genericLevelStartPoints;
    std::vector<Place> genericEnemySpawnPoints;
    std::vector<Place> teamsAPoints;
    std::vector<Place> teamsBpoints;
    // The stored power index picks from this list, and PlayerAids keeps a pointer to the chosen
    // element, so the list must not grow or be reassigned after that.
    std::vector<SuperPowerAttributes> superPowers;
    std::string sfx_Coins;
    std::string sfx_Pickup;
    std::vector<std::string> enemyDeathSound;
    std::vector<std::string> boostUpSounds;
    std::vector<std::string> enemyDown;
    std::vector<Mode> gameModes;  // one per mode index 0 to 5
};

}  // namespace game
