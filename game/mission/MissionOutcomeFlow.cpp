// The endings of a level: the banners, the result screen and the progress.
#include "engine/runtime/World.h"
#include "game/combat/AI.h"
#include "game/core/GameConfiguration.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/MissionComplete.h"
#include "game/mission/MissionOutcome.h"

namespace game {

using GC = GameConfiguration;

// Runs a level's ending, from the settled result to the result screen. StartOutcome fixes the
// phase and starts one of two sequences; each waits, shows a banner through
// InitUIAccordingToMissionState, pays the reward, waits again and swaps the banner for the result
// screen. InitUIAccordingToMissionState also serves pause and resume, and on a victory it stores
// the progress. Attach must come before the other methods, which use the stored mission and scene
// pointers unchecked.
void MissionOutcome::Attach(GamePlayController& mission) {
    m_mission = &mission;
    m_scene = &mission.Wiring();
}

void MissionOutcome::StartOutcome(MissionState outcome) {
    // A mission ends once. Without this a kill reported during the closing
    // waits (a companion finishing a dying enemy) would start a second
    // completion, and a death during the victory banner a failure on top of
    // it: the result screen would be filled, and paid, twice.
    if (!End(outcome)) return;
    // End has already moved the phase on, so IsOver is true during the waits that follow, before a
    // banner or the result screen appears.
    m_mission->StartSequence(outcome == MissionState::completed ? MissionComplete()
                                                                : MissionFailedSequence());
}

// The banner comes after 2 seconds and the result screen 5 seconds later. The screen's class is
// written game::MissionComplete because inside this class the plain name means this method.
rv::Sequence MissionOutcome::MissionComplete() {
    co_await rv::Wait(2.0f);
    InitUIAccordingToMissionState(MissionState::completed);
    // Paid in the frame that stores the level cleared: a phone that kills
    // the game before the result screen must not keep one without the other.
    const bool shooting = m_mission->currentLevel && m_mission->currentLevel->type == LevelType::Shooting;
    // Copied before the second wait, as the tally can still grow while the banner is up: the
    // screen then shows the numbers that were paid. Levels of another type than Shooting pass zero
    // for both counts.
    const int kills = shooting ? m_mission->m_waves.Kills() : 0;
    const int headShots = shooting ? m_mission->m_waves.HeadShots() : 0;
    const int time = GC::GetGameIntegerGameValue(GC::gameLevelMinimumReward);
    if (game::MissionComplete* result = m_scene->scrnMissionComplete.Get())
        result->PayMissionComplete(kills, headShots, time);
    co_await rv::Wait(5.0f);
    if (rv::SceneObject* o = m_scene->scrnVictory.Get()) o->SetOn(false);
    if (game::MissionComplete* result = m_scene->scrnMissionComplete.Get()) {
        result->Object().SetOn(true);
        result->InitStatsMissionComplete(kills, headShots, time);
    }
}

// Kills and headshots count here whatever the level's type, unlike on a victory, and no progress
// is stored. The tally is read after the first wait, so a kill landing within that second is still
// paid.
rv::Sequence MissionOutcome::MissionFailedSequence() {
    co_await rv::Wait(1.0f);
    InitUIAccordingToMissionState(MissionState::failed);
    const int kills = m_mission->m_waves.Kills();
    const int headShots = m_mission->m_waves.HeadShots();
    if (game::MissionComplete* result = m_scene->scrnMissionComplete.Get())
        result->PayMissionFailed(kills, headShots, 10);
    co_await rv::Wait(4.0f);
    if (rv::SceneObject* o = m_scene->scrnGameOver.Get()) o->SetOn(false);
    if (game::MissionComplete* result = m_scene->scrnMissionComplete.Get()) {
        result->Object().SetOn(true);
        result->InitStatsMissionFailed(kills, headShots, 10);
    }
}

void MissionOutcome::InitUIAccordingToMissionState(MissionState state) {
    auto switchAll = [](const std::vector<rv::Ref<rv::SceneObject>>& objects, bool on) {
        for (const auto& o : objects)
            if (o) o->SetOn(on);
    };
    // An index outside the mode table switches nothing, so a mission started without a listed mode
    // can still end.
    auto modeObjectsOff = [&] {
        if (m_mission->currentModeIndex >= 0 &&
            m_mission->currentModeIndex < static_cast<int>(m_scene->gameModes.size()))
            switchAll(m_scene->gameModes[static_cast<size_t>(m_mission->currentModeIndex)].objectsToActive,
                      false);
    };
    switch (state) {
        case MissionState::paused:
            // The resume case sets this back to 1; merely hiding scrnPaused would leave the time
            // scale at zero.
            m_mission->GetWorld().GetTime().timeScale = 0.0f;
            if (rv::SceneObject* o = m_scene->scrnPaused.Get()) o->SetOn(true);
            break;
        case MissionState::failed:
            // Takes the AI that is still on out of the scene behind the defeat banner; the
            // completed case leaves it on.
            for (AI* npc : m_mission->GetWorld().FindComponents<AI>(/*includeOff=*/false))
                npc->Object().SetOn(false);
            switchAll(m_scene->zoomScrnObjects, false);
            modeObjectsOff();
            if (rv::SceneObject* o = m_scene->scrnScope.Get()) o->SetOn(false);
            if (rv::SceneObject* o = m_scene->scrnGameOver.Get()) o->SetOn(true);
            break;
        case MissionState::completed:
            switchAll(m_scene->zoomScrnObjects, false);
            modeObjectsOff();
            if (rv::SceneObject* o = m_scene->scrnScope.Get()) o->SetOn(false);
            if (rv::SceneObject* o = m_scene->scrnVictory.Get()) o->SetOn(true);
            UnlockNextLevel();
            break;
        case MissionState::resume:
            m_mission->GetWorld().GetTime().timeScale = 1.0f;
            if (rv::SceneObject* o = m_scene->scrnPaused.Get()) o->SetOn(false);
            m_mission->InitAutoShootButton();
            break;
        case MissionState::none:
            break;
    }
}

void MissionOutcome::UnlockNextLevel() {
    if (m_mission->currentMode == GameModes::TDM || m_mission->currentMode == GameModes::TeamsUp) return;
    if (m_mission->currentModeIndex < 0 ||
        m_mission->currentModeIndex >= static_cast<int>(m_scene->gameModes.size()))
        return;
    // Progress is kept per mode and environment: a mode named Assault in environment 2 uses the
    // key Assault_2_clearedLevel. Renaming a mode therefore loses sight of what was stored under
    // its old name.
    const std::string key = m_scene->gameModes[static_cast<size_t>(m_mission->currentModeIndex)].name + "_" +
                            std::to_string(GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment)) +
                            "_clearedLevel";
    // Replaying an earlier level leaves the progress alone: with 3 stored, level index 3 writes
    // nothing and index 4 does.
    if (m_mission->currentLevelIndex > GC::GetGameIntegerGameValue(key))
        GC::SetVariableIntegerGameValue(key, 1);
}

}  // namespace game
