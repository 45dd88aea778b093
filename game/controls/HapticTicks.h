#pragma once
#include <cstdint>

#include "engine/runtime/Component.h"
#include "game/combat/PlayerStatus.h"

namespace game {

class WeaponBehavior;

// A short buzz of the pad and the phone on the player's shots, hits and
// kills, unless the player switched haptics off.
class HapticTicks : public rv::Component {
  public:
    bool enabled = true;  // the stored switch; ReadSetting refreshes it

    void ReadSetting();
    void OnEnabled() override;
    void OnFrame() override;

  private:
    RoleHandle<PlayerStatus> m_player;
    const WeaponBehavior* m_weapon = nullptr;
    int m_rounds = 0;
    double m_hitTime = 0.0;
    int m_kills = 0;
};

}  // namespace game
