// Mission complete and failed, the screen states, progress, pause, replay and home.
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"
#include "game/combat/AI.h"
#include "game/core/GameConfiguration.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/MissionComplete.h"
#include "game/ui/UILoading.h"

namespace game {

using GC = GameConfiguration;

void GamePlayController::StartOutcome(MissionState outcome) {
    // A mission ends once. Without this a kill reported during the closing
    // waits (a companion finishing a dying enemy) would start a second
    // completion, and a death during the victory banner a failure on top of
    // it: the result screen would be filled, and paid, twice.
    if (!m_outcome.End(outcome)) return;
    StartSequence(outcome == MissionState::completed ? MissionComplete() : MissionFailedSequence());
}

rv::Sequence GamePlayController::MissionComplete() {
    co_await rv::Wait(2.0f);
    InitUIAccordingToMissionState(MissionState::completed);
    co_await rv::Wait(5.0f);
    if (rv::SceneObject* o = scrnVictory.Get()) o->SetOn(false);
    if (game::MissionComplete* result = scrnMissionComplete.Get()) {
        result->Object().SetOn(true);
        const bool shooting = currentLevel && currentLevel->type == LevelType::Shooting;
        result->InitStatsMissionComplete(shooting ? m_waves.Kills() : 0, shooting ? m_waves.HeadShots() : 0,
                                         GC::GetGameIntegerGameValue(GC::gameLevelMinimumReward));
    }
}

void GamePlayController::MissionFailed() {
    StartOutcome(MissionState::failed);
}

rv::Sequence GamePlayController::MissionFailedSequence() {
    co_await rv::Wait(1.0f);
    InitUIAccordingToMissionState(MissionState::failed);
    co_await rv::Wait(4.0f);
    if (rv::SceneObject* o = scrnGameOver.Get()) o->SetOn(false);
    if (game::MissionComplete* result = scrnMissionComplete.Get()) {
        result->Object().SetOn(true);
        result->InitStatsMissionFailed(m_waves.Kills(), m_waves.HeadShots(), 10);
    }
}

void GamePlayController::InitUIAccordingToMissionState(MissionState state) {
    auto switchAll = [](const std::vector<rv::Ref<rv::SceneObject>>& objects, bool on) {
        for (const auto& o : objects)
            if (o) o->SetOn(on);
    };
    auto modeObjectsOff = [&] {
        if (currentModeIndex >= 0 && currentModeIndex < static_cast<int>(gameModes.size()))
            switchAll(gameModes[static_cast<size_t>(currentModeIndex)].objectsToActive, false);
    };
    switch (state) {
        case MissionState::paused:
            GetWorld().GetTime().timeScale = 0.0f;
            if (rv::SceneObject* o = scrnPaused.Get()) o->SetOn(true);
            break;
        case MissionState::failed:
            for (AI* npc : GetWorld().FindComponents<AI>(/*includeOff=*/false)) npc->Object().SetOn(false);
            switchAll(zoomScrnObjects, false);
            modeObjectsOff();
            if (rv::SceneObject* o = scrnScope.Get()) o->SetOn(false);
            if (rv::SceneObject* o = scrnGameOver.Get()) o->SetOn(true);
            break;
        case MissionState::completed:
            switchAll(zoomScrnObjects, false);
            modeObjectsOff();
            if (rv::SceneObject* o = scrnScope.Get()) o->SetOn(false);
            if (rv::SceneObject* o = scrnVictory.Get()) o->SetOn(true);
            UnlockNextLevel();
            break;
        case MissionState::resume:
            GetWorld().GetTime().timeScale = 1.0f;
            if (rv::SceneObject* o = scrnPaused.Get()) o->SetOn(false);
            InitAutoShootButton();
            break;
        case MissionState::none:
            break;
    }
}

void GamePlayController::UnlockNextLevel() {
    if (currentMode == GameModes::TDM || currentMode == GameModes::TeamsUp) return;
    if (currentModeIndex < 0 || currentModeIndex >= static_cast<int>(gameModes.size())) return;
    const std::string key = gameModes[static_cast<size_t>(currentModeIndex)].name + "_" +
                            std::to_string(GC::GetGameIntegerGameValue(GC::gameSelectedEnvironment)) +
                            "_clearedLevel";
    if (currentLevelIndex > GC::GetGameIntegerGameValue(key)) GC::SetVariableIntegerGameValue(key, 1);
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
    GetWorld().GetTime().timeScale = 1.0f;
    rv::SceneObject* screen = scrnLoading.Get();
    UILoading* loading = screen ? screen->Get<UILoading>() : nullptr;
    if (loading) {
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

void GamePlayController::OnReplay() {
    LoadThroughLoadingScreen(GetWorld().ActiveSceneName());
}

}  // namespace game
