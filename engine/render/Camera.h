#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>

#include "engine/render/Layers.h"
#include "engine/runtime/Component.h"

namespace rv {

enum class CameraClear {
    Sky,        // the scene's sky gradient (RenderSettings), and depth
    Colour,     // clearColour, and depth
    DepthOnly,  // keeps what earlier cameras drew: for the first-person weapon
    Nothing,
};

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;  // unit length
};

// A perspective camera looking down its object's -Z. Cameras draw in order of
// depth (lower first); each draws the objects whose layer is in its mask.
class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, in degrees; the sniper scope narrows it
    float nearClip = 0.1f;
    float farClip = 600.0f;
    uint32_t cullingMask = kEveryLayer;
    int depth = 0;
    CameraClear clear = CameraClear::Sky;
    glm::vec4 clearColour{0.1f, 0.12f, 0.16f, 1.0f};
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as fractions; y from the top
    // Drawn after the screen's widgets, into its viewport only: a model on a
    // menu's stage shows in front of the menu's backdrop. Such a camera is
    // never the main one.
    bool overWidgets = false;

    bool Draws(int layer) const { return MaskHasLayer(cullingMask, layer); }
    glm::mat4 Projection(float aspect) const;
    glm::mat4 View() const;
    // Pixel rectangle (x, y from the top, width, height) of the viewport on a screen.
    glm::ivec4 PixelRect(glm::ivec2 screen) const;

    // A world point on a screen of the given size: x, y in pixels from the
    // top left and z the distance in front of the camera. Nothing for a point
    // behind the camera.
    std::optional<glm::vec3> WorldToScreen(const glm::vec3& world, glm::ivec2 screen) const;
    // The ray from the camera through a screen point (pixels from the top left).
    Ray RayThroughPixel(glm::vec2 point, glm::ivec2 screen) const;

    // The camera the game sees through: the active one tagged "MainCamera",
    // otherwise the active one with the lowest depth.
    static Camera* Main(const World& world);
};

}  // namespace rv
