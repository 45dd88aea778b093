#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "game/combat/PlayerStatus.h"
#include "game/combat/RoleHandle.h"

namespace rv {
class World;
}

namespace game {

// The look control's angles and gains, as one frame's reading.
struct LookReading {
    float yaw = 0.0f;        // degrees, 0 down -Z
    float pitch = 0.0f;      // degrees, up positive
    glm::vec2 recoil{0.0f};  // pitch, yaw in degrees
    float mouseScale = 1.0f;
    float sensitivity = 1.0f;
    float zoomScale = 1.0f;
};

// Where the player stands and looks, for the bots that play it and for the
// HUD pieces that turn with the view.
class PlayerView : public PlayerStatus {
  public:
    virtual glm::vec3 Position() const = 0;
    virtual glm::vec3 CameraPosition() const = 0;
    // The main camera's forward, or the body's without a camera.
    virtual glm::vec3 ViewForward() const = 0;
    // The layers the player's shots can hit.
    virtual uint32_t ShotMask() const = 0;
    // None when the player has no look control.
    virtual std::optional<LookReading> Look() const = 0;

    static RoleHandle<PlayerView> Find(const rv::World& world);

  protected:
    ~PlayerView() = default;
};

}  // namespace game
