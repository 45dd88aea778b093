#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

// What the player is doing this frame, as far as the gun in hand cares.
struct GunMotion {
    glm::vec2 lookDelta{0.0f};  // degrees turned this frame: yaw, pitch
    float moveSpeed01 = 0.0f;   // horizontal speed over running speed
    bool sprinting = false;
    bool grounded = true;
    bool crouching = false;
    bool aiming = false;
    bool reloading = false;
    float raise = 1.0f;  // 0 put away, 1 in hand
    float melee = 0.0f;  // 0..1 through a melee swing, 0 when none
};

// The weight of a gun in hand: the view kick of each shot and its recovery,
// the bloom of the spread, and where the first-person model sits (sway that
// lags the look, bob with the steps, the sprint carry, the sights when
// aiming, the dip of a reload). Plain maths, so it can be tested alone.
class GunHandling {
  public:
    glm::vec3 hipPosition{0.15f, -0.16f, -0.32f};
    glm::vec3 aimPosition{0.0f, -0.085f, -0.24f};
    float kickRecovery = 7.0f;   // how fast the view kick fades, per second
    float kickFollow = 28.0f;    // how fast the view follows a new kick
    float bloomRecovery = 3.5f;  // degrees of bloom lost per second
    float maxBloom = 4.0f;

    // One shot: view kick up (pitch) and sideways, spread bloom, model recoil.
    void Kick(float pitchDegrees, float sideDegrees, float bloomDegrees);
    void Update(float dt, const GunMotion& motion);

    // The view's offset from the look direction, in degrees (pitch up, yaw right).
    glm::vec2 ViewKick() const { return m_kick; }
    float Bloom() const { return m_bloom; }
    glm::vec3 Position() const { return m_position; }
    glm::vec3 EulerDegrees() const { return m_euler; }

  private:
    glm::vec2 m_kickTarget{0.0f};
    glm::vec2 m_kick{0.0f};
    float m_bloom = 0.0f;
    float m_modelKick = 0.0f;
    glm::vec2 m_sway{0.0f};
    float m_bobPhase = 0.0f;
    float m_bobAmount = 0.0f;
    float m_aim = 0.0f;     // 0 hip, 1 sights
    float m_sprint = 0.0f;  // 0 ready, 1 carried for a sprint
    float m_reload = 0.0f;
    glm::vec3 m_position{0.0f};
    glm::vec3 m_euler{0.0f};
};

}  // namespace game
