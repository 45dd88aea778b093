#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

class GamePlayController;

// The mission's keys and the pointer on a desktop: the device back key (or
// the rig's "Pause") pauses and resumes, H uses a medical kit, T toggles
// auto-shoot, Q fires the super power. The pointer is locked for mouse look
// while the mission is played and let go on the pause, loot-box and result
// screens.
class MissionInput : public rv::Component {
public:
    rv::Ref<GamePlayController> controller;

    void OnFrame() override;

private:
    bool PlayerIsPlaying() const;
    bool m_locked = false;
};

}  // namespace game
