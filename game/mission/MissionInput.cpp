#include "game/mission/MissionInput.h"

#include <SDL.h>

#include "engine/input/ControlNames.h"
#include "engine/input/InputRig.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "game/controls/KeyChoices.h"
#include "game/mission/GamePlayController.h"
#include "game/mission/MissionComplete.h"
#include "game/teams/TDMCompleteScreen.h"

namespace game {

bool MissionInput::PlayerIsPlaying() const {
    const GamePlayController* c = controller.Get();
    if (!c || c->IsMissionOver()) return false;
    const MissionWiring& w = c->Wiring();
    for (const auto* screen : {w.scrnPaused.Get(), w.scrnWeapons.Get(), w.scrnLoading.Get(), overlay.Get()})
        if (screen && screen->IsOn()) return false;
    // A result in view takes the touches, whatever road showed it.
    if (w.scrnMissionComplete && w.scrnMissionComplete->Object().IsOn()) return false;
    if (w.screen_TDMCompleted && w.screen_TDMCompleted->Object().IsOn()) return false;
    return true;
}

void MissionInput::OnApplicationPaused(bool paused) {
    GamePlayController* c = controller.Get();
    if (!paused || !c || c->IsMissionOver()) return;
    const MissionWiring& w = c->Wiring();
    // Already still: paused by the player, loading, or under the controls editor.
    for (const auto* screen : {w.scrnPaused.Get(), w.scrnLoading.Get(), overlay.Get()})
        if (screen && screen->IsOn()) return;
    // No button sound: nobody pressed anything, and the sound is paused now.
    c->InitUIAccordingToMissionState(MissionState::paused);
}

const MissionInput::Buttons& MissionInput::ButtonsOf(const rv::ControlSet& set) {
    if (m_buttons.set == &set && m_buttons.known == set.ButtonCount()) return m_buttons;
    // A name that is no control yet reads as never pressed.
    m_buttons = {&set,
                 set.ButtonCount(),
                 set.KnownButton(rv::controls::Pause),
                 set.KnownButton(keys::MedicalKit),
                 set.KnownButton(keys::AutoShoot),
                 set.KnownButton(keys::SuperPower)};
    return m_buttons;
}

void MissionInput::OnFrame() {
    GamePlayController* c = controller.Get();
    rv::InputRig* rig = GetWorld().GetSubsystem<rv::InputRig>();
    if (!c || !rig) return;

    const MissionWiring& w = c->Wiring();
    const bool paused = w.scrnPaused && w.scrnPaused->IsOn();
    const bool resultShown = w.scrnMissionComplete && w.scrnMissionComplete->Object().IsOn();
    const bool overlayShown = overlay && overlay->IsOn();
    // Back on the result leaves by the way the result offers: NEXT after a
    // victory, MAIN MENU after a defeat.
    if (resultShown && !overlayShown && rig->BackKeyReleased()) {
        MissionComplete& result = *w.scrnMissionComplete;
        if (result.btn_Next && result.btn_Next->IsOn())
            result.OnNext();
        else if (result.btn_MainMenu && result.btn_MainMenu->IsOn())
            c->OnHome();
    }
    const rv::ControlSet& set = rig->Controls();
    const Buttons& b = ButtonsOf(set);
    if (!resultShown && !overlayShown && (rig->BackKeyReleased() || set.Pressed(b.pause))) {
        if (paused)
            c->OnResume();
        else if (!c->IsMissionOver())
            c->OnPause();
    }
    if (PlayerIsPlaying()) {
        // The player's keys for these feed buttons of their own (KeyChoices).
        if (set.Pressed(b.medicalKit)) c->OnMedicalKit();
        if (set.Pressed(b.autoShoot)) c->OnAutoShoot();
        if (set.Pressed(b.superPower))
            if (rv::Button* power = w.btnSuperPower.Get()) power->Click();
    }

    const bool playing = PlayerIsPlaying();
    if (rv::SceneObject* touch = touchControls.Get(); touch && touch->IsOn() != playing)
        touch->SetOn(playing);
    // Alt held shows the pointer over the game, so that a click on a drawn
    // button is that button's and never a shot.
    const bool alt = rig->IsKeyHeld(SDLK_LALT) || rig->IsKeyHeld(SDLK_RALT);
    const bool lock = playing && !alt;
    if (lock != m_locked) {
        rig->SetPointerLocked(lock);
        rig->SetPointerVisible(!lock);
        m_locked = lock;
    }
}

}  // namespace game
