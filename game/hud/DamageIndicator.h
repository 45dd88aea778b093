#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/combat/PlayerView.h"

namespace rv {
class Image;
}

namespace game {

// Where the last hit on the player came from: a red arc near the edge of
// the screen on the attacker's side (ahead is the top, behind the bottom),
// turning with the view and fading out.
class DamageIndicator : public rv::Component {
  public:
    rv::Ref<rv::Image> img_Arc;
    float showSeconds = 1.4f;
    // Half the ellipse the arc moves on, in canvas units from the centre.
    float reachX = 430.0f;
    float reachY = 250.0f;

    // The attacker's bearing in radians clockwise from straight ahead, as
    // the player's view sees it, and how strongly the arc shows (0..1).
    float Bearing() const { return m_bearing; }
    float Strength() const { return m_strength; }

    void OnFrame() override;

  private:
    RoleHandle<PlayerView> m_player;
    float m_bearing = 0.0f;
    float m_strength = 0.0f;
};

DamageIndicator& BuildDamageIndicator(rv::SceneObject& canvas);

}  // namespace game
