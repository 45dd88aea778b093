#pragma once
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

class FPSWalker;

// Keeps the player where the level put them while its object is off (a
// sniper's perch): the legs lose their speed and their jump, and get them
// back when the object is switched on again. The on-screen move stick lives
// under the same object, so it goes and comes with it.
class MovementLock : public rv::Component {
  public:
    rv::Ref<FPSWalker> walker;

    // The player is held in place (the lock's object is off).
    bool Locked() const { return m_locked; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Save();
    bool m_saved = false;
    bool m_locked = false;
    float m_walk = 0.0f, m_sprint = 0.0f, m_crouch = 0.0f, m_jump = 0.0f;
};

}  // namespace game
