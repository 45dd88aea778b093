#pragma once
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/combat/MissionRoles.h"

namespace game {

// A travelling projectile placed by scene content (a missile of a super
// power): it flies along its forward and, at its first collision, deals 500
// to the body part it hit as the player's hit.
class ProjectileEffect : public rv::Component {
  public:
    bool damageAllObjects = false;
    float speed = 40.0f;
    float radius = 0.25f;
    float lifeTime = 6.0f;
    float damage = 500.0f;
    bool collided = false;
    RoleHandle<FloatingDamage> floatingDamage;

    void OnEnabled() override;
    void OnPhysicsStep() override;

    // What the first collision does; public so a fixture can call it.
    void HitCollider(rv::SceneObject& hitObject);

  private:
    glm::vec3 m_lastPosition{0.0f};
    float m_age = 0.0f;
};

}  // namespace game
