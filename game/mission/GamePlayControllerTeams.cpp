// The team kills as the damage code reports them, and the player's respawn.
#include <optional>

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "engine/ui/Text.h"
#include "game/combat/FPSPlayer.h"
#include "game/core/GameConfiguration.h"
#include "game/core/ScreenFade.h"
#include "game/mission/GamePlayController.h"

namespace game {

using GC = GameConfiguration;

namespace {

// Passes kill reports and player deaths to m_team, and carries out the player's respawn itself.
// The respawn works directly on the bound character: it fades the view in, restores health, picks
// a start point and rearms. A delayed call then ends the protection given at the start.
constexpr float kRespawnFade = 2.0f;
constexpr float kRespawnInvulnerability = 2.0f;
constexpr float kRespawnHitPoints = 100.0f;

}  // namespace

void GamePlayController::InitNewKillEntryByTeamA(int killerID, int killedID) {
    m_team.ReportKillByA(killerID, killedID);
}

void GamePlayController::InitNewKillEntryByTeamB(int killerID, int killedID) {
    m_team.ReportKillByB(killerID, killedID);
}

void GamePlayController::TDMEnemyKilledByA(int killerID, int killedID) {
    m_team.TDMEnemyKilledByA(killerID, killedID);
}

void GamePlayController::TDMCampanionKilledByB(int killerID, int killedID) {
    m_team.TDMCampanionKilledByB(killerID, killedID);
}

void GamePlayController::PlayerKilledInTDM() {
    m_team.PlayerKilledInTDM();
}

// Without a bound character nothing happens, not even the delayed call. The fade is optional: with
// no overlay template, or no ScreenFade on it, the rest still runs.
void GamePlayController::ReSpawnPlayer() {
    FPSPlayer* character = fps.Get();
    if (!character) return;
    if (character->levelLoadFadeObj) {
        rv::SceneObject& overlay = GetWorld().Spawn(character->levelLoadFadeObj);
        if (ScreenFade* fade = overlay.Find<ScreenFade>(/*includeOff=*/true))
            fade->FadeAndLoadLevel({0.0f, 0.0f, 0.0f, 1.0f}, kRespawnFade, /*fadeIn=*/true);
    }
    // Set before the move and the rearming, and cleared later by Delay.
    character->invulnerable = true;
    character->hitPoints = kRespawnHitPoints;
    // With no start points the player comes back where they fell; the check also keeps Pick from
    // being given an empty list.
    if (!genericLevelStartPoints.empty())
        PlacePlayer(GetWorld().GetRandom().Pick(genericLevelStartPoints).position);
    character->EnableLook();
    // The walker keeps the body upright on its own: its rotation is never
    // left to the physics, so there is nothing more to freeze here.
    const int stored = GC::GetGameIntegerGameValue(GC::gameSelectedWeapon);
    // Stays empty when the stored index is outside the weapon list. With ten weapons 0 to 9 are
    // accepted, while -1 and 10 leave it empty, and Rearm is still called.
    std::optional<GameWeapons> selected;
    if (stored >= 0 && stored < static_cast<int>(GC::gameWeapons.size()))
        selected = GC::gameWeapons[static_cast<size_t>(stored)].weaponKey;
    character->Rearm(selected);
    // Delay only clears the invulnerable flag, so the character can be hurt again from then on.
    CallLater(DelayedCall::Delay, kRespawnInvulnerability);
}

void GamePlayController::TeamsBMemberKilled(int killerID, int killedID) {
    m_team.TeamsBMemberKilled(killerID, killedID);
}

void GamePlayController::TeamsAMemberKilled(int killerID, int killedID) {
    m_team.TeamsAMemberKilled(killerID, killedID);
}

void GamePlayController::PlayerKilled() {
    m_team.PlayerKilled();
}

// Reads from team A only, and returns by value, so changing the result does not alter the match's
// own figures.
TDMMemberStats GamePlayController::GetBotStats(int i) const {
    return m_team.MemberA(i);
}

}  // namespace game
