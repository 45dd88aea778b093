/*
 * Sets a mission up from the stored mode and level and hands the running of it to the controller's
 * parts. Creation attaches the parts and connects buttons and delayed calls; the first frame then
 * picks the mode, its weapons, level and objects, and abandons the mission if it cannot be played.
 * Level modes go through InitLevelStats, which starts the enemy or reward-box sequence, while team
 * modes start their own sequences and leave currentLevel null. Summary gathers the state of the
 * parts into one record for onlookers.
 */
#include "game/mission/GamePlayController.h"

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameConfiguration.h"
#include "game/mission/EnemySpawner.h"
#include "game/mission/MissionAbandon.h"
#include "game/mission/MissionComplete.h"
#include "game/mission/TypedLetters.h"
#include "game/store/WeaponItem.h"
#include "game/teams/TDMCompleteScreen.h"

namespace game {

using GC = GameConfiguration;

void GamePlayController::OnCreated() {
    // Deliberately not the singleton's creation step: the controller belongs
    // to its scene and must not survive a scene load.
    audioSource.Reset(Get<rv::AudioSource>());
    // The parts are attached here, ahead of the first frame, because InitGameMode already calls
    // into the waves, rewards and team parts.
    m_outcome.Attach(*this);
    m_waves.Attach(*this);
    m_rewards.Attach(*this);
    m_aids.Attach(*this);
    m_team.Attach(*this);
    if (rv::Button* b = btn_MedicalKit.Get()) b->clicked.Connect([this] { OnMedicalKit(); });
    if (rv::Button* b = btn_AutoShoot.Get()) b->clicked.Connect([this] { OnAutoShoot(); });
    BindPlayer();

    RegisterCall(DelayedCall::PlaySoundOnEnemyDeath, [this] { PlaySoundOnEnemyDeath(); });
    RegisterCall(DelayedCall::Disable, [this] { Disable(); });
    RegisterCall(DelayedCall::Delay, [this] { Delay(); });
}

// The check comes last because it reads currentMode and currentLevel, which InitGameMode sets.
void GamePlayController::OnFirstFrame() {
    InitGameMode();
    InitAutoShootButton();
    if (const std::string reason = CannotRunReason(); !reason.empty())
        MissionAbandon::Abandon(GetWorld(), reason);
}

// A mode still at none means the stored index matched no case in InitGameMode: a stored 7 gives
// "the stored mode index is 7, not a mode (0 to 5)". Modes 2 and 5 are team matches and pass
// without a level.
std::string GamePlayController::CannotRunReason() const {
    const int m = GC::GetGameIntegerGameValue(GC::gameModeKey);
    if (currentMode == GameModes::none)
        return "the stored mode index is " + std::to_string(m) + ", not a mode (0 to 5)";
    const bool byLevels = m == 0 || m == 1 || m == 3 || m == 4;
    if (byLevels && !currentLevel) return "the mode at index " + std::to_string(m) + " has no level to play";
    return {};
}

// Level numbers count from 1, so level 3 is element 2. The result points into gameModes, so that
// table must not be resized while the mission holds it. With ten levels, a stored 0 or 11 returns
// the first and also sets currentLevelIndex to 1, which keeps the displayed number in step with
// the level played.
Level* GamePlayController::LevelOf(int modeIndex, int levelNumber) {
    if (modeIndex < 0 || modeIndex >= static_cast<int>(gameModes.size())) {
        rv::Log::Error("[GamePlayController] The scene has no mode at index " + std::to_string(modeIndex) +
                       "; the mode table needs six entries in mode-index order.");
        return nullptr;
    }
    auto& levels = gameModes[static_cast<size_t>(modeIndex)].levels;
    if (levels.empty()) {
        rv::Log::Error("[GamePlayController] Mode '" + gameModes[static_cast<size_t>(modeIndex)].name +
                       "' has no levels to play.");
        return nullptr;
    }
    if (levelNumber < 1 || levelNumber > static_cast<int>(levels.size())) {
        // A level number the store should never hold; play the first level
        // rather than read past the table.
        rv::Log::Warning("[GamePlayController] Stored level " + std::to_string(levelNumber) +
                         " is not a level of '" + gameModes[static_cast<size_t>(modeIndex)].name +
                         "' (1 to " + std::to_string(levels.size()) + "); playing level 1.");
        currentLevelIndex = 1;
        return &levels.front();
    }
    return &levels[static_cast<size_t>(levelNumber - 1)];
}

void GamePlayController::InitGameMode() {
    if (isTestMode) {
        currentLevelIndex = testLevel;
        // The test mode is written to the store because the switch below and CannotRunReason both
        // read the mode from there. The test level stays in the member only.
        GC::SetintegerGameValue(GC::gameModeKey, modeindex);
    } else {
        currentLevelIndex = GC::GetGameIntegerGameValue(GC::gameSelectedLevelKey);
    }

    const int m = GC::GetGameIntegerGameValue(GC::gameModeKey);
    switch (m) {
        case 0:
            currentMode = GameModes::Sniper;
            currentModeIndex = 0;
            InitPlayerWeapons(WeaponType::sniper);
            currentLevel = LevelOf(0, currentLevelIndex);
            if (currentLevel) InitLevelStats();
            break;
        case 1:
        case 3:
        case 4:
            currentMode = m == 1 ? GameModes::Assault : m == 3 ? GameModes::Galting : GameModes::Companion;
            currentModeIndex = m;
            InitPlayerWeapons(m == 3 ? WeaponType::heavy : WeaponType::assault);
            currentLevel = LevelOf(m, currentLevelIndex);
            if (currentLevel) {
                // The drawn place overwrites the level's own start position, and must do so before
                // InitLevelStats, which puts the player there. The companion below is spawned
                // around the same place.
                if (!genericLevelStartPoints.empty())
                    currentLevel->startPosition = GetWorld().GetRandom().Pick(genericLevelStartPoints);
                else
                    rv::Log::Error(
                        "[GamePlayController] No generic start points in this scene; the player starts "
                        "at the level's own place.");
                InitLevelStats();
            }
            // A companion that cannot be spawned is logged and does not stop the mission.
            if (m == 4 && currentLevel) {
                const int i = GC::GetGameIntegerGameValue(GC::gameSelectedCampanion);
                if (i >= 0 && i < static_cast<int>(playerCompanions.size()) && enemySpawner)
                    enemySpawner->InstanitateCampanion(playerCompanions[static_cast<size_t>(i)],
                                                       currentLevel->startPosition);
                else
                    rv::Log::Error("[GamePlayController] No companion template for companion index " +
                                   std::to_string(i) + "; the mission goes on without one.");
            }
            break;
        case 2:
            currentMode = GameModes::TDM;
            currentModeIndex = 2;
            InitPlayerWeapons(WeaponType::assault);
            InitTeamsData();
            m_team.ShowScores();
            StartSequence(TDMTimer());
            StartSequence(SpawnTeamA());
            break;
        case 5:
            currentMode = GameModes::TeamsUp;
            currentModeIndex = 5;
            if (rv::Text* t = txt_TeamARoundScore.Get())
                t->text = std::to_string(GC::GetGameIntegerGameValue(GC::gameTeamAWinRound));
            if (rv::Text* t = txt_TeamBRoundScore.Get())
                t->text = std::to_string(GC::GetGameIntegerGameValue(GC::gameTeamBWinRound));
            InitPlayerWeapons(WeaponType::assault);
            InitTeamsData();
            // The stored round counts from 0, so a stored 0 in a match of three reads "ROUND 1 OF
            // 3".
            if (rv::Text* t = txt_StartTime.Get()) {
                t->text = "ROUND " + std::to_string(GC::GetGameIntegerGameValue(GC::gameTeamsRoundKey) + 1) +
                          " OF " + std::to_string(totalTeamsRound);
                t->Object().SetOn(true);
            }
            StartSequence(WaitBeforeStartMatch());
            StartSequence(SpawnTeams());
            break;
        default:
            break;
    }

    if (currentModeIndex < static_cast<int>(gameModes.size())) {
        Mode& mode = gameModes[static_cast<size_t>(currentModeIndex)];
        InitObjects(mode.objectsToActive, mode.objectsToUnactive);
        // Has to follow InitObjects, which has just switched this object off. In the sniper mode
        // it comes back on for reward levels and from level 18 upwards; a shooting level 17 leaves
        // it off.
        if (currentMode == GameModes::Sniper && currentLevel &&
            (currentLevel->type == LevelType::Reward || currentLevelIndex > 17) &&
            !mode.objectsToUnactive.empty())
            if (rv::SceneObject* o = mode.objectsToUnactive[0].Get()) o->SetOn(true);
    }

    if (curr_Weapon) GiveWeapon(CurrentWeaponKey());
    InitWeaponsScreen();
}

// The off pass runs second, so an object in both lists ends up off. Empty references are skipped.
void GamePlayController::InitObjects(const std::vector<rv::Ref<rv::SceneObject>>& toActive,
                                     const std::vector<rv::Ref<rv::SceneObject>>& toUnactive) {
    for (const auto& o : toActive)
        if (o) o->SetOn(true);
    for (const auto& o : toUnactive)
        if (o) o->SetOn(false);
}

// Switches the level's object on and starts the sequence its type calls for. The level's total is
// set before that sequence starts: enemiesCount for shooting and boss levels, the number of
// rewards for reward levels, so four rewards make a total of 4.
void GamePlayController::InitLevelStats() {
    if (!currentLevel) return;
    if (rv::SceneObject* o = currentLevel->obj.Get()) o->SetOn(true);

    switch (currentLevel->type) {
        case LevelType::Shooting:
        case LevelType::Boss:
            m_waves.SetLevelEnemies(currentLevel->enemiesCount);
            if (rv::Image* icon = img_EnemiesIcon.Get()) icon->sprite = spr_Skull;
            StartSequence(SpawnLevelEnemy());
            break;
        case LevelType::Reward:
            m_waves.SetLevelEnemies(static_cast<int>(currentLevel->rewards.size()));
            if (rv::Image* icon = img_EnemiesIcon.Get()) icon->sprite = spr_Box;
            // The spots are sized to the available points before the box sequence starts.
            m_rewards.ResetSpots(availablePointsForRewards.size());
            if (rv::SceneObject* rig = shatterRig.Get()) rig->SetOn(true);
            StartSequence(SpawnRewardBoxes());
            break;
        case LevelType::none:
            break;
    }

    if (player) PlacePlayer(currentLevel->startPosition.position);
    UpdateEnemiesText();
    if (rv::Text* t = txt_levelIndex.Get()) t->text = "Level: " + std::to_string(currentLevelIndex);
    // The level message waits either 1 or 2 seconds, chosen at random.
    const float t = GetWorld().GetRandom().Between(0, 2) == 0 ? 1.0f : 2.0f;
    StartSequence(TypeText(pnl_Message, txt_LevelMessage, currentLevel->levelShortDescription, t));
}

// Builds one tile for each entry of the weapon table and registers it with the rewards part. Test
// mode builds none.
void GamePlayController::InitWeaponsScreen() {
    if (isTestMode) return;
    if (!itemWeapon) {
        rv::Log::Warning("[GamePlayController] No weapon tile template; the loot-box screen stays empty.");
        return;
    }
    for (Weapon& weapon : GC::gameWeapons) {
        rv::SceneObject& tile = GetWorld().Spawn(itemWeapon);
        if (rv::SceneObject* parent = pnl_Weapons.Get()) tile.SetParent(parent, /*keepWorld=*/false);
        WeaponItem* item = tile.Get<WeaponItem>();
        if (!item) {
            rv::Log::Error("[GamePlayController] The weapon tile template '" + itemWeapon.name +
                           "' carries no WeaponItem.");
            // Every tile comes from the same template, so the rest would fail too: the stray tile
            // is removed and the loop ends.
            tile.Destroy();
            return;
        }
        m_rewards.AddTile(item);
        item->InitWeapon(weapon);
    }
}

MissionSummary GamePlayController::Summary() const {
    MissionSummary s;
    s.mode = currentMode;
    s.levelIndex = currentLevelIndex;
    s.hasLevel = currentLevel != nullptr;
    s.levelType = currentLevel ? currentLevel->type : LevelType::none;
    s.phase = m_outcome.Phase();
    s.result = m_outcome.Result();
    s.kills = m_waves.Kills();
    s.headShots = m_waves.HeadShots();
    s.levelEnemies = m_waves.LevelEnemies();
    s.waveIndex = m_waves.WaveIndex();
    s.waveCount = static_cast<int>(m_waves.Waves().size());
    // waveIndex counts from 1 here: with waves of 3, 4 and 5 and an index of 2, the size is 4. At
    // index 0 the record keeps its default.
    if (s.waveIndex >= 1 && s.waveIndex <= s.waveCount)
        s.lastWaveSize = m_waves.Waves()[static_cast<size_t>(s.waveIndex - 1)];
    s.zoomed = m_aids.IsZoomed();
    s.teamAScore = m_team.ScoreA();
    s.teamBScore = m_team.ScoreB();
    // The player is the first member of team A; an empty team, as outside team matches, counts as
    // 0 kills.
    s.playerKills = m_team.TeamA().empty() ? 0 : m_team.TeamA().front().kills;
    s.matchStatus = m_team.StatusText();
    s.totalRounds = totalTeamsRound;
    s.pauseShown = scrnPaused && scrnPaused->IsOn();
    s.lootScreenShown = scrnWeapons && scrnWeapons->IsOn();
    s.resultShown = scrnMissionComplete && scrnMissionComplete->Object().IsOn();
    s.teamResultShown = screen_TDMCompleted && screen_TDMCompleted->Object().IsOn();
    return s;
}

// The parameters are taken by value because the sequence runs on after the caller has returned,
// and references could dangle across a wait. The panel and text are tested again at each use for
// the same reason. With t at 1, a message of 20 letters takes 1 + 0.2 + 1 + 3 = 5.2 seconds.
rv::Sequence GamePlayController::TypeText(rv::Ref<rv::SceneObject> panel, rv::Ref<rv::Text> text,
                                          std::string message, float t) {
    co_await rv::Wait(t);
    if (panel) panel->SetOn(true);
    co_await rv::Wait(0.2f);
    // One step per character as the player reads it: a multi-byte letter is
    // typed whole.
    for (const std::string& letter : TypedLetters(message)) {
        if (text) text->text += letter;
        co_await rv::Wait(0.05f);
    }
    co_await rv::Wait(3.0f);
    if (panel) panel->SetOn(false);
    // Letters are appended to whatever the text holds, so it is emptied here for the next message.
    if (text) text->text.clear();
}

}  // namespace game
