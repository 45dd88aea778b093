/*
 * Gives the game static access to the current preference store and sets that store up when the
 * component is created. Reads go straight through, while every setter also raises a shared write
 * count, by which callers can tell that a kept value may be stale. On creation the hand-over keys
 * are claimed before the first-run defaults are written, as some of those defaults use the same
 * keys.
 */
#include "game/core/GameConfiguration.h"

#include "engine/prefs/Prefs.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"

namespace game {

int GameConfiguration::GetGameIntegerGameValue(std::string_view key) {
    return rv::Prefs::Current().GetInt(key);
}

void GameConfiguration::SetintegerGameValue(std::string_view key, int value) {
    // Counted even when the value stays the same: the count says that a write was made, not that
    // something changed.
    ++s_writes;
    rv::Prefs::Current().SetInt(key, value);
}

void GameConfiguration::SetVariableIntegerGameValue(std::string_view key, int delta) {
    ++s_writes;
    rv::Prefs::Current().AddInt(key, delta);
}

void GameConfiguration::SetFloatGameValue(std::string_view key, float value) {
    ++s_writes;
    rv::Prefs::Current().SetReal(key, value);
}

float GameConfiguration::GetFloatGameKeyValue(std::string_view key) {
    return rv::Prefs::Current().GetReal(key);
}

std::string GameConfiguration::GetStringGameKeyValue(std::string_view key) {
    return rv::Prefs::Current().GetText(key);
}

void GameConfiguration::SetStringGameKeyValue(std::string_view key, std::string_view value) {
    ++s_writes;
    rv::Prefs::Current().SetText(key, value);
}

void GameConfiguration::PlayButtonSound() {
    rv::AudioSource* source = audio_PlayButton.Get();
    // The sound setting is read at each press, so switching it takes effect from the next click.
    if (source && GetGameIntegerGameValue(gameSoundKey) == 1) source->Play();
}

// The write count is left alone, so it never runs backwards and a value cached against an old
// count cannot look current again.
void GameConfiguration::ClearCarriedValues() {
    audio_PlayButton.Reset();
    isTDM = false;
    teamAData.clear();
    teamBData.clear();
    gameWeapons.clear();
    sprPlayerAvatar.clear();
    missionProblem.clear();
}

void GameConfiguration::OnCreated() {
    Object().SurviveSceneLoads();
    rv::SceneObject* firstChild = Object().Child(0);
    // A missing child or source leaves the reference empty, which PlayButtonSound accepts; only
    // the warning below tells of it.
    audio_PlayButton.Reset(firstChild ? firstChild->Get<rv::AudioSource>() : nullptr);
    if (!audio_PlayButton)
        rv::Log::Warning(
            "[GameConfiguration] '" + Object().name +
            "' needs an AudioSource on its first child for the button click; the click stays silent.");
    KeepHandOverOwn(rv::Prefs::Current());
    // This key is the first-run marker: the defaults set it to 1, so later starts skip them and
    // keep the player's progress.
    if (GetGameIntegerGameValue(defaultKey) == 0) WriteFirstRunDefaults();
}

void GameConfiguration::KeepHandOverOwn(rv::PrefsStore& store) {
    // The list holds pointers so that the key strings are not copied. A new key that carries a
    // choice from menu to mission belongs here as well.
    for (const std::string* key :
         {&gameModeKey, &gameSelectedLevelKey, &gameSelectedEnvironment, &gameSelectedCampanion,
          &gameSelectedWeapon, &gameLevelPP, &gameLevelMinimumReward, &gameTeamsRoundKey, &gameTeamAWinRound,
          &gameTeamBWinRound, &fromGameplayKey})
        store.KeepOwnCopy(*key);
}

// Overwrites whatever the keys hold, so it must run only behind the marker test in OnCreated. Cash
// and gold share one key, so the single write of 1500 sets both.
void GameConfiguration::WriteFirstRunDefaults() {
    SetintegerGameValue(gameGoldKey, 1500);
    SetintegerGameValue(gameGrenade, 5);
    SetintegerGameValue(gameMedicalKit, 2);
    SetintegerGameValue(gameSelectedLevelKey, 1);
    SetintegerGameValue(defaultKey, 1);
    SetStringGameKeyValue(gamePlayerNameKey, "Player");
    SetintegerGameValue(kFirstRunCampanion, 1);
    SetintegerGameValue(gameSelectedWeapon, kFirstRunSelectedWeapon);
    SetintegerGameValue(gameSelectedPlayerAvatar, 0);
    SetintegerGameValue(gameMusicKey, 1);
    SetintegerGameValue(gameSoundKey, 1);
    SetintegerGameValue(gameQualityKey, 1);
    // A weapon's name is itself the key that records owning it, as is the companion's name above,
    // so renaming either in the tables means changing these constants too.
    SetintegerGameValue(kFirstRunWeapons[0], 1);
    SetintegerGameValue(kFirstRunWeapons[1], 1);
    SetintegerGameValue(gamePlayerPerksPoints, 0);
    SetintegerGameValue(gamePlayerTotalPerkPoints, 100);
    SetintegerGameValue(gamePlayerLevel, 1);
}

}  // namespace game
