#include "game/ui/InitialScene.h"

#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"

namespace game {

void InitialScene::OnFirstFrame() {
    if (GameConfiguration::GetGameIntegerGameValue(kFirstRunFlagKey) == 0) {
        if (rv::SceneObject* panel = pnl.Get()) panel->SetOn(true);
    } else {
        if (rv::SceneObject* panel = pnl.Get()) panel->SetOn(false);
        LoadMenuLater();
    }
    // The menu must open on the main menu, not on the way back from a mission.
    GameConfiguration::SetintegerGameValue(GameConfiguration::fromGameplayKey, 0);
}

void InitialScene::OnEnter() {
    const rv::TextEntry* field = input_Name.Get();
    const std::string typed = field ? field->GetText() : std::string();
    GameConfiguration::SetStringGameKeyValue(GameConfiguration::gamePlayerNameKey,
                                             typed.empty() ? kDefaultPlayerName : typed);
    GameConfiguration::PlayButtonSound();
    if (rv::SceneObject* panel = pnl.Get()) panel->SetOn(false);
    GameConfiguration::SetintegerGameValue(kFirstRunFlagKey, 1);
    LoadMenuLater();
}

void InitialScene::LoadMenuLater() {
    // One load is enough however often the button is pressed.
    if (IsMenuLoadPending()) return;
    m_menuLoad = StartSequence(LoadMenu());
}

rv::Sequence InitialScene::LoadMenu() {
    co_await rv::Wait(kMenuDelaySeconds);
    GetWorld().LoadScene(kMenuBuildIndex);
}

}  // namespace game
