#pragma once
#include "engine/input/ControlSet.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

class GamePlayController;

// The mission's keys and the pointer on a desktop: the device back key (or
// the rig's "Pause") pauses and resumes; the player's keys for the medical
// kit, auto-shoot and the super power (I, O and U unless chosen otherwise)
// use them. The pointer is locked for mouse look while the mission is
// played, and free while Alt is held (a click on a drawn button is then that
// button's) and on the pause, loot-box and result screens. The on-screen
// sticks and buttons go away with the screens: the rig hands a finger to its
// controls before the widgets, so the look pad would otherwise take the
// presses meant for those screens' buttons.
//
// A mission that goes away (another window takes the focus, the window is
// minimised, the phone sends the game to the background) pauses, and stays
// paused on the pause screen when it comes back: the player may have looked
// away from a fight.
class MissionInput : public rv::Component {
  public:
    rv::Ref<GamePlayController> controller;
    rv::Ref<rv::SceneObject> touchControls;
    // A screen opened over the paused game (the controls editor): while it is
    // shown the game stays paused and the back key is that screen's.
    rv::Ref<rv::SceneObject> overlay;

    void OnFrame() override;
    void OnApplicationPaused(bool paused) override;

  private:
    bool PlayerIsPlaying() const;
    // The buttons read every frame, found once in the rig's set (and again
    // when it gains controls); the player's own keys may have none.
    struct Buttons {
        const rv::ControlSet* set = nullptr;
        size_t known = 0;
        rv::ButtonHandle pause, medicalKit, autoShoot, superPower;
    };
    const Buttons& ButtonsOf(const rv::ControlSet& set);

    bool m_locked = false;
    Buttons m_buttons;
};

}  // namespace game
