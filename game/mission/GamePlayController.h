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
#include "game/mission/MissionOutcome.h"
#include "game/mission/MissionPhase.h"
#include "game/mission/MissionRewards.h"
#include "game/mission/MissionSummary.h"
#include "game/mission/MissionWaves.h"
#include "game/mission/MissionWiring.h"
#include "game/mission/PlayerAids.h"
#include "game/mission/TeamMatch.h"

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
// It is the face of the mission. It sets the mission up, hands the player
// weapons and runs the pause; the rest is done by its parts, each with its
// own state: the waves, their spawning and the kill tally (MissionWaves),
// the phase, the result and a level's ending (MissionOutcome), the drops,
// reward boxes and loot box (MissionRewards), the player aids and their
// display (PlayerAids), and the team match (TeamMatch). Its operations keep
// the names other code, delayed calls and stored keys use, and hand over to
// the part that does the work. The scene builder fills the wiring
// (MissionWiring) through Wiring(); those who only watch the mission read
// Summary() or a part's const face.
class GamePlayController : public rv::Singleton<GamePlayController>,
                           public KillAccounting,
                           public WeaponScope,
                           public FloatingDamage,
                           public TeamLedger,
                           private MissionWiring {
  public:
    // The operations it registers for delayed calls, by name: use these, so
    // a misspelt name does not compile.
    struct DelayedCall {
        static constexpr char PlaySoundOnEnemyDeath[] = "PlaySoundOnEnemyDeath";
        static constexpr char Disable[] = "Disable";
        static constexpr char Delay[] = "Delay";
    };

    // The scene's content as the builder wired it. The controller is built on
    // it privately, so its own operations use the wired names as they stand
    // while everyone else comes through here.
    MissionWiring& Wiring() { return *this; }
    const MissionWiring& Wiring() const { return *this; }

    // What the mission shows of itself, and its parts.
    MissionSummary Summary() const;
    MissionPhase Phase() const { return m_outcome.Phase(); }
    const MissionWaves& Waves() const { return m_waves; }
    MissionWaves& Waves() { return m_waves; }
    const MissionRewards& Rewards() const { return m_rewards; }
    MissionRewards& Rewards() { return m_rewards; }
    const PlayerAids& Aids() const { return m_aids; }
    const TeamMatch& Teams() const { return m_team; }
    TeamMatch& Teams() { return m_team; }
    GameModes CurrentMode() const { return currentMode; }
    // Null in team matches, and when the mode has no level to play.
    const Level* CurrentLevel() const { return currentLevel; }
    int LevelIndex() const { return currentLevelIndex; }
    FPSPlayer* PlayerCharacter() const { return fps.Get(); }
    WeaponBehavior* CurrentWeapon() const { return curr_Weapon.Get(); }
    rv::Button* MedicalKitButton() const { return btn_MedicalKit.Get(); }
    game::MissionComplete* ResultScreen() const { return scrnMissionComplete.Get(); }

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
    // Ends the mission, once: its completion or failure sequence.
    void StartOutcome(MissionState outcome);
    // Set once the completion or the failure sequence has begun.
    bool IsMissionOver() const { return m_outcome.IsOver(); }
    MissionState Outcome() const { return m_outcome.Result(); }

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
    // A member's tally over a TeamsUp match's rounds: "0_Akills" for team A's
    // member 0 (the player), "3_Bdeaths" for team B's member 3.
    static std::string MemberTallyKey(char team, int i, const char* what);
    bool IsRoundOver() const { return m_outcome.IsRoundOver(); }
    bool IsTeamMatchOver() const { return m_outcome.IsMatchOver(); }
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
    // The parts run their flows on the mission: its sequences, level,
    // player, weapons and outcome.
    friend class MissionOutcome;
    friend class MissionRewards;
    friend class MissionWaves;
    friend class PlayerAids;
    friend class TeamMatch;

    // The mission as set up from the menu's choices.
    Level* currentLevel = nullptr;  // points into gameModes; null in team matches
    GameModes currentMode = GameModes::none;
    int currentModeIndex = 0;
    int currentLevelIndex = 0;
    rv::Ref<FPSPlayer> fps;
    rv::Ref<WeaponBehavior> curr_Weapon;
    std::vector<rv::Ref<WeaponBehavior>> weaponBehaviours;
    rv::Ref<rv::AudioSource> audioSource;

    MissionOutcome m_outcome;
    MissionWaves m_waves;
    MissionRewards m_rewards;
    PlayerAids m_aids;
    TeamMatch m_team;

    // Where the controller reaches into the player character.
    void BindPlayer();
    void PlacePlayer(const glm::vec3& position);
    GameWeapons CurrentWeaponKey() const;
    PlayerWeapons* WeaponSet() const;

    rv::Sequence MissionFailedSequence();
    void LoadThroughLoadingScreen(const std::string& sceneName);
    Level* LevelOf(int modeIndex, int levelNumber);
    void PlayOnController(const std::string& clip);
    void UpdateDisplay();
};

}  // namespace game
