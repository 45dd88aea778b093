#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

class AI;

// The shooting of one NPC. Each shot draws its damage from damage to
// 2 x damage; its spread widens with distance, so far targets are hit less
// often. The AI decides when to pull the trigger; this decides whether a
// shot is ready and where it lands.
class NPCAttack : public rv::Component {
  public:
    float damage = 2.0f;
    int id = 0;  // member index in a team list; 0 outside the team modes

    float fireInterval = 0.16f;      // seconds between shots of a burst
    int burstMin = 3, burstMax = 7;  // shots per burst, [min, max)
    float burstPauseMin = 0.6f, burstPauseMax = 1.4f;
    float baseSpreadDegrees = 1.2f;  // cone half-angle at point-blank range
    float spreadPerMetre = 0.06f;    // extra half-angle per metre of distance
    float range = 60.0f;
    std::string shotClip = "sfx_Shot_Assault";
    rv::Ref<rv::SceneObject> muzzle;  // where shots start; the object itself when unset
    rv::Ref<rv::SceneObject> muzzleFlash;

    void SetID(int i) { id = i; }
    int GetID() const { return id; }

    // Damage of one shot, drawn uniformly from damage to 2 x damage.
    float RollShotDamage();
    // Half-angle of the shot cone at a distance.
    float SpreadAt(float distance) const;

    // Fires when the burst rhythm allows it. Returns true when a shot left.
    bool TryFire(const glm::vec3& aimPoint, bool moving);
    // Fires one shot at once toward aimPoint; what it hits takes the damage.
    void FireShot(const glm::vec3& aimPoint, bool moving);

    int ShotsFired() const { return m_shotsFired; }

    void OnEnabled() override;
    void OnFrame() override;

  private:
    // Whether a shot that struck `hit` would hurt the shooter's own side.
    bool HitsOwnSide(const rv::SceneObject& hit) const;

    glm::vec3 MuzzlePosition() const;
    double m_nextShotTime = 0.0;
    int m_burstLeft = 0;
    int m_shotsFired = 0;
    float m_flashTimer = 0.0f;
};

}  // namespace game
