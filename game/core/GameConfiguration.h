#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/core/TeamRecords.h"
#include "game/core/Weapon.h"

namespace game {

// Names every preference key, writes the first-run values, and offers the
// static accessors through which the whole game reads and writes saved
// state (the current rv::Prefs store). It lives on an object of the first
// scene that survives every scene load.
class GameConfiguration : public rv::Component {
  public:
    std::string defaultKey = "Default";

    // Key fields. gameCashKey and gameGoldKey are one balance on purpose.
    static inline const std::string gameCashKey = "coin";
    static inline const std::string gameGoldKey = "coin";
    static inline const std::string gameSelectedEnvironment = "selectedEnv";
    static inline const std::string gameSelectedLevelKey = "selectedLevel";
    static inline const std::string gameLevelKey = "level";
    static inline const std::string gameSoundKey = "sound";
    static inline const std::string gameMusicKey = "music";
    static inline const std::string gameSelectedWeapon = "selectedWeapon";
    static inline const std::string gameMedicalKit = "medicalKit";
    static inline const std::string gameGrenade = "grenadeCount";
    static inline const std::string gameHeadShotsKey = "headShots";
    static inline const std::string gameBossKillsKey = "bossKills";
    static inline const std::string gameKillsKey = "totalKills";
    static inline const std::string gamePlayerIcon = "playerIcon";
    static inline const std::string gamePlayerNameKey = "playerName";
    static inline const std::string gameModeKey = "gameMode";
    static inline const std::string gameTDMOpenentKey = "tdmOpenent";
    static inline const std::string gameInitialStoryKey = "initialStory";
    static inline const std::string gameProfileScreenKey = "profileScreen";
    static inline const std::string gameDailyRewardScreen = "dailyRewards";
    static inline const std::string gameLevel5CompletedKey = "level5Completed";
    static inline const std::string gameSelectedPlayerAvatar = "gameSelectedPlayerAvatar";
    static inline const std::string gameQualityKey = "quality";
    // The desktop window's size and place at its last move or resize ("1280x720@X,Y").
    static inline const std::string windowPlacementKey = "windowPlacement";
    static inline const std::string gameSensitivityKey = "sensitivity";
    static inline const std::string gamePlayerTalentsKey = "playerTalents";
    static inline const std::string gamePlayerTalentRank = "talentsRank";
    static inline const std::string gamePlayerKillsRank = "killsRank";
    static inline const std::string gamePlayerHSRank = "hsRank";
    static inline const std::string gameTreasureBankKey = "treasureBank";
    static inline const std::string gamePlayerPerksPoints = "perksPoints";
    static inline const std::string gamePlayerTotalPerkPoints = "totalPerkPoints";
    static inline const std::string gamePlayerLevel = "playerLevel";
    static inline const std::string gameLevelPP = "levelPP";
    static inline const std::string gameLevelMinimumReward = "levelMinimumReward";
    static inline const std::string gameTeamsRoundKey = "roundsKey";
    static inline const std::string gameTeamAWinRound = "winsA";
    static inline const std::string gameTeamBWinRound = "winsB";
    static inline const std::string fromGameplayKey = "fromGamePlay";
    static inline const std::string gameAutoShootKey = "autoShoot";
    static inline const std::string gameAimAsistKey = "aimAsist";
    static inline const std::string gameTotalTDMMatches = "totalTDM";
    static inline const std::string gameTotalTDMWins = "tdm_Wins";
    static inline const std::string gameTotalTDMLost = "tdm_Lost";
    static inline const std::string gameTotalVsMatches = "totalVs";
    static inline const std::string gameTotalVsWins = "Vs_Wins";
    static inline const std::string gameTotalVsLost = "Vs_Lost";
    static inline const std::string gamePlayerRegion = "playerRegion";
    static inline const std::string gameSelectedCampanion = "selectedCampanion";
    static inline const std::string gameSuperPowerKeys = "superPower";

    // What a new player owns and has equipped: the first-run defaults write
    // these, and the content check makes sure the tables hold them.
    static constexpr std::string_view kFirstRunWeapons[] = {"Pistol", "MP-5"};
    static constexpr std::string_view kFirstRunCampanion = "Junior Agent";
    static constexpr int kFirstRunSelectedWeapon = 1;

    // The in-memory values carried from the menu scene to the gameplay scene.
    // They are static because they are the runtime's carried state: they
    // outlive every scene and no instance is needed to reach them. A restart
    // of the game clears them.
    static inline rv::Ref<rv::AudioSource> audio_PlayButton;
    static inline bool isTDM = false;
    static inline std::vector<TDMMemberStats> teamAData;
    static inline std::vector<TDMMemberStats> teamBData;
    static inline std::vector<Weapon> gameWeapons;
    static inline std::string sprPlayerAvatar;
    // Why the last mission could not be played; the menu shows it once.
    static inline std::string missionProblem;

    // The accessors; each acts on the store at once.
    static int GetGameIntegerGameValue(std::string_view key);
    static void SetintegerGameValue(std::string_view key, int value);
    // Adds a signed delta with no bound but the 32-bit range, where the sum
    // saturates rather than wrapping round to the other sign.
    static void SetVariableIntegerGameValue(std::string_view key, int delta);
    static void SetFloatGameValue(std::string_view key, float value);
    static float GetFloatGameKeyValue(std::string_view key);
    static std::string GetStringGameKeyValue(std::string_view key);
    static void SetStringGameKeyValue(std::string_view key, std::string_view value);

    // Counts the writes made through the accessors above, so a value read
    // every frame can be kept until it changes (see StoredSetting).
    static uint64_t WriteCount() { return s_writes; }

    // The shared click, once, only while its source exists and "sound" is 1.
    static void PlayButtonSound();

    // Back to the state of a fresh start; for tests.
    static void ClearCarriedValues();

    void OnCreated() override;

    // What this copy of the game hands from its menu to its mission, and a
    // TeamsUp match from round to round. A second copy on the same store
    // writes the same keys for its own mission, so this copy reads these as
    // it wrote them (PrefsStore::KeepOwnCopy); the store still records them.
    static void KeepHandOverOwn(rv::PrefsStore& store);

  private:
    void WriteFirstRunDefaults();
    static inline uint64_t s_writes = 0;
};

}  // namespace game
