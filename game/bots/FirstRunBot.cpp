/*
 * Adds a bot component to a world that holds an InitialScene, then runs one coroutine that waits
 * for the name panel, presses its button and checks that the panel went away. m_pressed turns true
 * only after that check, so HasPressed tells of a prompt that closed, not of a press merely tried.
 */
#include "game/bots/FirstRunBot.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WidgetRect.h"
#include "game/ui/InitialScene.h"

namespace game {

bool FirstRunBot::AttachIfFirstRunScene(rv::World& world) {
    if (!world.FindComponent<InitialScene>(true)) return false;
    world.CreateObject("FirstRunBot").Add<FirstRunBot>();
    return true;
}

void FirstRunBot::OnFirstFrame() {
    StartSequence(AnswerPrompt());
}

rv::Sequence FirstRunBot::AnswerPrompt() {
    // The scene decides on its first frame whether to ask at all.
    co_await rv::NextFrame();
    InitialScene* scene = GetWorld().FindComponent<InitialScene>(true);
    rv::SceneObject* panel = scene ? scene->pnl.Get() : nullptr;
    if (!panel || !panel->IsOnInTree()) co_return;  // a returning player is not asked
    co_await rv::Wait(kReadingSeconds);
    // Read again because frames passed during the wait and the panel may have gone meanwhile.
    panel = scene->pnl.Get();
    rv::Button* confirm = panel ? panel->Find<rv::Button>(false) : nullptr;
    if (!confirm) {
        rv::Log::Warning("[FirstRunBot] the name panel has no confirm button to press.");
        co_return;
    }
    rv::UISystem* ui = GetWorld().GetSubsystem<rv::UISystem>();
    const rv::WidgetRect* rect = confirm->Get<rv::WidgetRect>();
    if (ui && rect) {
        ui->Tap(rect->ScreenRect().Center());
    } else {
        confirm->Click();
    }
    co_await rv::NextFrame();
    // A tap gives no result here, so the panel still being on is the one sign that it missed.
    if (panel->IsOnInTree()) {
        rv::Log::Warning("[FirstRunBot] the press did not reach the confirm button; the prompt is still up.");
        co_return;
    }
    m_pressed = true;
    rv::Log::Info("[autoplay] first run: confirmed the name prompt with an empty name");
}

}  // namespace game
