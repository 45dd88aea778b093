#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/combat/PlayerStatus.h"

namespace rv {
class Text;
}

namespace game {

// A short word under the crosshair when the player's own hit kills.
class KillConfirmation : public rv::Component {
  public:
    rv::Ref<rv::Text> txt_Kill;
    float showSeconds = 1.2f;

    bool Shown() const { return m_shown; }
    void OnFrame() override;

  private:
    RoleHandle<PlayerStatus> m_player;
    bool m_shown = false;
};

KillConfirmation& BuildKillConfirmation(rv::SceneObject& canvas);

}  // namespace game
