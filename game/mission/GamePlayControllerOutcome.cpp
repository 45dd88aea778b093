// Mission complete and failed, the screen states and progress, shown by the
// mission's outcome; pause, replay and home.
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"
#include "game/mission/GamePlayController.h"
#include "game/ui/UILoading.h"

namespace game {

using GC = GameConfiguration;

// Routes the end of a mission and the pause screens. A failure runs from OnGameFail through
// MissionFailed into StartOutcome, which hands the state to m_outcome; pause and resume pass their
// states to the same object. Leaving for the menu and restarting share one loading path, differing
// only in the scene name.
void GamePlayController::StartOutcome(MissionState outcome) {
    m_outcome.StartOutcome(outcome);
}

rv::Sequence GamePlayController::MissionComplete() {
    return m_outcome.MissionComplete();
}

// Asks for the failed state and returns at once; it does not run MissionFailedSequence itself.
void GamePlayController::MissionFailed() {
    StartOutcome(MissionState::failed);
}

rv::Sequence GamePlayController::MissionFailedSequence() {
    return m_outcome.MissionFailedSequence();
}

void GamePlayController::InitUIAccordingToMissionState(MissionState state) {
    m_outcome.InitUIAccordingToMissionState(state);
}

void GamePlayController::UnlockNextLevel() {
    m_outcome.UnlockNextLevel();
}

void GamePlayController::OnGameFail() {
    MissionFailed();
}

void GamePlayController::OnPause() {
    InitUIAccordingToMissionState(MissionState::paused);
    GC::PlayButtonSound();
}

void GamePlayController::OnResume() {
    InitUIAccordingToMissionState(MissionState::resume);
    GC::PlayButtonSound();
}

void GamePlayController::LoadThroughLoadingScreen(const std::string& sceneName) {
    // Done before either branch, so a time scale changed during the mission does not carry over
    // into the load.
    GetWorld().GetTime().timeScale = 1.0f;
    rv::SceneObject* screen = scrnLoading.Get();
    // A missing screen and a screen without a UILoading both end as null here, so one test below
    // covers the two cases.
    UILoading* loading = screen ? screen->Get<UILoading>() : nullptr;
    if (loading) {
        // The HUD builds this screen switched off, so it has to be turned on before the load is
        // handed to it.
        screen->SetOn(true);
        loading->Init(sceneName);
    } else {
        rv::Log::Error("[GamePlayController] No loading screen with a UILoading is wired; loading '" +
                       sceneName + "' at once.");
        GetWorld().LoadScene(sceneName);
    }
    GC::PlayButtonSound();
}

void GamePlayController::OnHome() {
    LoadThroughLoadingScreen("MainMenu");
}

// Reloads the active scene by its name, so a restart takes the same path as any other scene
// change.
void GamePlayController::OnReplay() {
    LoadThroughLoadingScreen(GetWorld().ActiveSceneName());
}

}  // namespace game
