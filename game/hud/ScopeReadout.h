#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/combat/PlayerStatus.h"

namespace rv {
class SceneObject;
class Text;
}  // namespace rv

namespace game {

// What a sniper still reads while the rest of the HUD is hidden behind the
// scope: the health in per cent and the rounds in the clip over the spare
// rounds, each one short line in a dark corner of the lens.
class ScopeReadout : public rv::Component {
  public:
    rv::Ref<rv::Text> txt_Health;
    rv::Ref<rv::Text> txt_Ammo;

    void OnFrame() override;

  private:
    RoleHandle<PlayerStatus> m_player;
};

// The readout at the foot of the scope's `screen`, under the two lower
// corners of its square lens, `lensSize` units wide and centred.
ScopeReadout& BuildScopeReadout(rv::SceneObject& screen, float lensSize);

}  // namespace game
