#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/combat/PlayerSetup.h"

namespace game {

class GamePlayController;

// What a super power's object does while it is switched on.

// Blasts come down on the living enemies, one after another, while it lasts.
class AirstrikeEffect : public rv::Component {
  public:
    float interval = 0.6f;  // seconds between blasts
    float damage = 160.0f;
    float radius = 6.0f;
    int BlastsSoFar() const { return m_blasts; }

    void OnEnabled() override;

  private:
    rv::Sequence Strike();
    int m_blasts = 0;
};

// The player shrugs off every hit while it lasts.
class AdrenalineEffect : public rv::Component {
  public:
    RoleHandle<PlayerSetup> player;

    void OnEnabled() override;
    void OnDisabled() override;
};

// Offers the super power when a mission of its mode starts: the scene puts
// it among the mode's objects to switch on.
class SuperPowerOffer : public rv::Component {
  public:
    rv::Ref<GamePlayController> controller;

    void OnEnabled() override;

  private:
    bool m_offered = false;
};

}  // namespace game
