#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Sequence.h"
#include "engine/runtime/Singleton.h"
#include "engine/runtime/Template.h"
#include "game/combat/MissionRoles.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameEnums.h"
#include "game/core/MissionRecords.h"
#include "game/core/Place.h"
#include "game/core/StoredSetting.h"
#include "game/core/TeamRecords.h"

namespace rv {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace rv

namespace game {

class EnemySpawner;
class FPSPlayer;
class LootBox;
class MemberItem;
class MissionComplete;
class PlayerWeapons;
class TDMCompleteScreen;
class WeaponBehavior;
class WeaponItem;

// Runs one mission in a gameplay scene: reads the mode and level chosen in
// the menu, equips the mode's weapons, switches the mode's objects, places
// the player, fills the level with enemies or reward boxes, counts kills and
// headshots, and ends in victory or failure with the result screen. It also
// keeps the head-up display current and offers the player aids.
//
// It belongs to its scene: its own creation step replaces the singleton's, and
// it is discarded with the scene. The combat objects of the scene reach it
// through the roles below, handed to them by the scene builder
// (MissionLinks::To), never by searching the scene.
//
// The operations are spread over files by concern: this file's .cpp (start
// and mode set-up), ...Weapons, ...Waves, ...Outcome, ...Loot, ...Aids and
// ...Teams.
class GamePlayController : public rv::Singleton<GamePlayController>,
                           public KillAccounting,
                           public WeaponScope,
                           public FloatingDamage,
                           public TeamLedger {
  public:
    // The operations it registers for delayed calls, by name: use these, so
    // a misspelt name does not compile.
    struct DelayedCall {
        static constexpr char PlaySoundOnEnemyDeath[] = "PlaySoundOnEnemyDeath";
        static constexpr char Disable[] = "Disable";
        static constexpr char Delay[] = "Delay";
    };

    // Scene content, wired by the scene builder.
    rv::Ref<rv::SceneObject> player;
    rv::Ref<rv::SceneObject> pnl_TextContainer;
    rv::Ref<rv::SceneObject> pnl_Message;
    rv::Ref<rv::SceneObject> headShot;
    rv::Ref<rv::SceneObject> shatterRig;
    rv::Ref<rv::SceneObject> scrnVictory;
    rv::Ref<rv::SceneObject> scrnGameOver;
    rv::Ref<rv::SceneObject> scrnPaused;
    rv::Ref<rv::SceneObject> scrnLoading;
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
    rv::Ref<rv::Button> btn_MedicalKit;
    rv::Ref<rv::Button> btn_AutoShoot;
    std::string spr_AutoShootOn;
    std::string spr_AutoShootOFF;
    std::vector<rv::Ref<rv::SceneObject>> btnsFire;
    rv::Ref<rv::Button> btnSuperPower;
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
    std::vector<rv::Template> playerCompanions;
    std::vector<rv::Ref<rv::SceneObject>> zoomScrnObjects;
    std::vector<Place> availablePointsForRewards;
    std::vector<Place> genericLevelStartPoints;
    std::vector<Place> genericEnemySpawnPoints;
    std::vector<Place> teamsAPoints;
    std::vector<Place> teamsBpoints;
    std::vector<SuperPowerAttributes> superPowers;
    std::string sfx_Coins;
    std::string sfx_Pickup;
    std::vector<std::string> enemyDeathSound;
    std::vector<std::string> boostUpSounds;
    std::vector<std::string> enemyDown;
    std::vector<Mode> gameModes;  // one per mode index 0 to 5

    // Run-time state.
    Level* currentLevel = nullptr;  // points into gameModes; null in team matches
    rv::Ref<FPSPlayer> fps;
    rv::Ref<WeaponBehavior> curr_Weapon;
    rv::Ref<WeaponItem> curr;
    GameModes currentMode = GameModes::none;
    const SuperPowerAttributes* currentSuperPower = nullptr;
    bool useSuperPower = false;
    int countForDeathSounds = 0;
    int totalEnemiesKilledCount = 0;
    int totalHeadShotsCount = 0;
    int totalLevelEnemies = 0;
    int currentEnemyWaveIndex = 0;
    int currentWaveEnemiesCount = 0;
    int waveEnemiesKilledCount = 0;
    int min_offset = 0;
    int max_offset = 0;
    int teamAScore = 0;
    int teamBScore = 0;
    int teamARoundKIlls = 0;
    int teamBRoundKIlls = 0;
    int currentModeIndex = 0;
    int currentLevelIndex = 0;
    bool isZoomed = false;
    std::vector<int> enemyWaves;
    // The team lists the menu handed over: the same lists, so kills and
    // deaths outlive the round reloads of TeamsUp.
    std::vector<TDMMemberStats>& teamAData = GameConfiguration::teamAData;
    std::vector<TDMMemberStats>& teamBData = GameConfiguration::teamBData;
    std::vector<rv::Ref<rv::SceneObject>> ref_TeamA;  // slot 0 is the player
    std::vector<rv::Ref<rv::SceneObject>> ref_TeamB;
    std::vector<rv::Ref<MemberItem>> ref_TeamAMembers;
    std::vector<rv::Ref<MemberItem>> ref_TeamBMembers;
    std::vector<rv::Ref<WeaponItem>> ref_Weapons;
    std::vector<rv::Ref<WeaponBehavior>> weaponBehaviours;
    std::vector<int> check_Points;
    rv::Ref<rv::AudioSource> audioSource;
    bool isRefilling = false;
    float targetValue = 0.0f;
    float currentValue = 0.0f;
    float currentVelocity = 0.0f;

    // Lifecycle.
    void OnCreated() override;
    void OnFirstFrame() override;
    // Empty while the mission can be played; otherwise why it cannot (no
    // such mode, no level to play), checked once the mode is set up.
    std::string CannotRunReason() const;
    void OnAfterFrame() override;

    // Mission start and mode set-up.
    void InitGameMode();
    void InitPlayerWeapons(WeaponType weaponClass);
    void SetWeapons(const std::vector<WeaponBehavior*>& weapons) override;
    void SetCurrentWeapon(WeaponBehavior* weapon) override;
    void InitObjects(const std::vector<rv::Ref<rv::SceneObject>>& toActive,
                     const std::vector<rv::Ref<rv::SceneObject>>& toUnactive);
    void InitLevelStats();
    void InitWeaponsScreen();
    rv::Sequence TypeText(rv::Ref<rv::SceneObject> panel, rv::Ref<rv::Text> text, std::string message,
                          float t);
    void GiveWeapon(int slot);
    void GiveWeapon(GameWeapons weapon);
    void SwitchWeapon(int slot);
    void Delay();

    // Enemy waves and kill accounting.
    rv::Sequence SpawnLevelEnemy();
    void InitGenericLevel();
    void InitEnemyWaves(std::vector<int>& list, int n);
    rv::Sequence SpawnEnemyWave();
    const rv::Template* GetRandomEnemy(EnemyType type);
    const Place* GetRandomPoint(const std::vector<Place>& points);
    void SetEnemiesKilledCount() override;
    void CheckCurrentEnemyWaveStatus();
    void CheckLevelStatus();
    void UpdateEnemiesText();
    void SetHeadShotCount() override;
    void Disable();
    void PlayEnemyDeathSound();
    void PlaySoundOnEnemyDeath();

    // Mission outcome and pause flow.
    rv::Sequence MissionComplete();
    void MissionFailed() override;
    void InitUIAccordingToMissionState(MissionState state);
    void UnlockNextLevel();
    void OnGameFail() override;
    void OnHome();
    void OnPause();
    void OnResume();
    void OnReplay();
    // Set once the completion or the failure sequence has begun.
    bool IsMissionOver() const { return m_outcome != MissionState::none; }
    MissionState Outcome() const { return m_outcome; }

    // Pickups, rewards and loot.
    void SpawnRandomReward(const glm::vec3& position) override;
    void SpawnReward(const GameReward& reward, const glm::vec3& position);
    rv::Sequence SpawnRewardBoxes();
    void LootBoxTriggered(LootBox& box);
    rv::Sequence GiveRandomWeaponFromLootBox();
    rv::Sequence RandomingWeapons();
    void PlayCoinsSFX();
    void PlayPickupSFX();
    void PlayBoostUpSounds();

    // Player aids.
    void InitAutoShootButton();
    void OnAutoShoot();
    void OnMedicalKit();
    void ApplyMedicalKit();
    void InitPlayerSuperPower();
    rv::Sequence InitSuperPower();
    void StartRefillingCurrentSuperPower();
    void RefillingAnimation();
    static bool IsApproximately(float a, float b, float tolerance);
    void ZoomToggle() override;
    bool IsScopeShown() const override;
    void InitSniperZoom(bool v);
    void TriggerFloatingDamage(rv::SceneObject& hit, int id) override;
    int RollDamage();

    // Team match flow (GamePlayControllerTeamsFlow.cpp).
    void InitTeamsData();
    rv::Sequence TDMTimer();
    rv::Sequence RoundTimer();
    rv::Sequence WaitBeforeStartMatch();
    rv::Sequence SpawnTeamA();
    rv::Sequence SpawnTeamB();
    rv::Sequence SpawnTeams();
    void SpawnTDMEnemy(int id);
    void SpawnTDMCampanian(int id);
    rv::SceneObject* GetMyTarget(const std::string& side);
    void AssignCampanionTarget();
    void StartTeamsUpMode();
    void AssigningTargets();
    void CheckRoundStatus();
    rv::Sequence TeamsRoundComplete(RoundStatus status);
    rv::Sequence TDMCompleted();
    std::string GetTDMMatchStatusString() const;
    static std::string MemberTallyKey(int i, const TDMMemberStats& member, const char* what);
    bool IsRoundOver() const { return m_roundOver; }
    bool IsTeamMatchOver() const { return m_teamMatchOver; }
    bool IsTeamMode() const { return currentMode == GameModes::TDM || currentMode == GameModes::TeamsUp; }

    // Team kills, kill feed and respawn (GamePlayControllerTeams.cpp).
    bool IsTestMode() const override { return isTestMode; }
    void InitNewKillEntryByTeamA(int killerID, int killedID);
    void InitNewKillEntryByTeamB(int killerID, int killedID);
    void TDMEnemyKilledByA(int killerID, int killedID) override;
    void TDMCampanionKilledByB(int killerID, int killedID) override;
    void PlayerKilledInTDM() override;
    void TeamsBMemberKilled(int killerID, int killedID) override;
    void TeamsAMemberKilled(int killerID, int killedID) override;
    void PlayerKilled() override;
    TDMMemberStats GetBotStats(int i) const override;
    void ReSpawnPlayer() override;

  private:
    // The head-up display's counts, read every frame; kept in memory until written.
    StoredSetting m_medicalKitSetting{GameConfiguration::gameMedicalKit};
    StoredSetting m_grenadeSetting{GameConfiguration::gameGrenade};

    // Where the controller reaches into the player character.
    void BindPlayer();
    void PlacePlayer(const glm::vec3& position);
    GameWeapons CurrentWeaponKey() const;
    PlayerWeapons* WeaponSet() const;

    void StartOutcome(MissionState outcome);
    rv::Sequence MissionFailedSequence();
    void LoadThroughLoadingScreen(const std::string& sceneName);
    Level* LevelOf(int modeIndex, int levelNumber);
    void PlayOnController(const std::string& clip);
    void UpdateDisplay();

    // Team matches.
    rv::Sequence Countdown(float& value, rv::Ref<rv::Text> text, std::function<void()> end);
    rv::Sequence KeepTeamsFighting();
    rv::SceneObject* SpawnBot(const rv::Template& from, const glm::vec3& at, const glm::quat& facing, int id,
                              const std::string& name);
    void RetireFromSlot(std::vector<rv::Ref<rv::SceneObject>>& slots, int id);
    bool IsLive(const rv::SceneObject* o) const;
    void Retarget(std::vector<rv::Ref<rv::SceneObject>>& hunters, const rv::SceneObject* fallen,
                  const std::string& side);
    int RandomMember(const std::vector<TDMMemberStats>& team);
    void AddKillEntry(const TDMMemberStats& killer, const TDMMemberStats& killed);
    void ShowTeamScores();
    bool m_roundOver = false;      // a TeamsUp round is counted once
    bool m_teamMatchOver = false;  // a team match ends, and pays, once
    uint64_t m_roundClock = 0;
    uint64_t m_keepFighting = 0;
    struct BotWatch {
        glm::vec3 at{0.0f};
        double since = 0.0;
    };
    std::vector<BotWatch> m_watchA;
    std::vector<BotWatch> m_watchB;

    MissionState m_outcome = MissionState::none;
    uint64_t m_superPowerHandlers = 0;
};

}  // namespace game
