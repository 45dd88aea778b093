#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

#include "engine/render/Camera.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/character/HumanoidModel.h"

namespace game {

// Which way a soldier carries its gun: the animation set an NPC is given.
enum class CarryStyle { Rifle, Heavy, Unarmed };

// Poses a soldier built by BuildHumanoid every frame (less often far from the
// camera, where nobody can tell) from the parameters of
// the Animator on the same object: "speed" (metres per second over the
// ground), "walking", "aiming", "crouching" and "dying", and the "fire"
// trigger for each shot. The behaviour sets them; the controller's name
// chooses how the gun is carried.
class CharacterPose : public rv::Component {
  public:
    static constexpr const char* kSpeed = "speed";
    static constexpr const char* kWalking = "walking";
    static constexpr const char* kAiming = "aiming";
    static constexpr const char* kCrouching = "crouching";
    static constexpr const char* kDying = "dying";
    static constexpr const char* kFire = "fire";

    HumanoidParts parts;
    bool frozen = false;        // a ragdoll has taken over: no more posing
    float heightOffset = 0.0f;  // the model is drawn this much higher (negative: lower)
    glm::vec3 fallDirection{0.0f, 0.0f, 1.0f};

    // A name holding "gatling" carries a heavy gun, "custom" none, anything else a rifle.
    static CarryStyle CarryFor(const std::string& controllerName);
    CarryStyle Carry() const;
    float DeathProgress() const { return m_death; }

    void OnFrame() override;

    // Beyond these distances from the main camera a soldier is posed every
    // second or every fourth frame, with the time of the frames between.
    static constexpr float kHalfRateDistance = 30.0f;
    static constexpr float kQuarterRateDistance = 60.0f;

  private:
    void Pose(float dt, float moveSpeed, bool aiming, bool crouching, bool dying, CarryStyle carry);
    int FramesPerPose();

    rv::Ref<rv::Camera> m_viewer;
    int64_t m_viewerFoundFrame = -1000;
    float m_unposedTime = 0.0f;
    int m_unposedFrames = 0;
    float m_phase = 0.0f;
    float m_walk = 0.0f;
    float m_aim = 0.0f;
    float m_crouch = 0.0f;
    float m_kick = 0.0f;
    float m_death = 0.0f;
    float m_breath = 0.0f;
};

}  // namespace game
