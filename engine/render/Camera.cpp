/*
 * Converts between world space and screen pixels for one camera. The viewport fractions become a
 * pixel rectangle, the rectangle's shape sets the projection's aspect, and projection times view
 * takes a point to clip space; the ray through a pixel runs the same chain inverted. No matrix is
 * cached, so a changed field or transform counts from the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/World.h"

namespace rv {

glm::mat4 Camera::Projection(float aspect) const {
    const float fov = glm::radians(std::clamp(fieldOfView, 0.5f, 179.0f));
    const float nearZ = std::max(nearClip, 1e-4f);
    // Keeps the far plane at least 1% beyond the near one; equal planes would make the projection
    // divide by zero.
    const float farZ = std::max(farClip, nearZ * 1.01f);
    return glm::perspective(fov, std::max(aspect, 1e-4f), nearZ, farZ);
}

glm::mat4 Camera::View() const {
    // From position and rotation only: a scaled parent must not squash the view.
    const SceneObject& o = Object();
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), o.Position()) * glm::mat4_cast(o.Rotation());
    return glm::inverse(world);
}

glm::ivec4 Camera::PixelRect(glm::ivec2 screen) const {
    const glm::vec4 v = glm::clamp(viewport, glm::vec4(0.0f), glm::vec4(1.0f));
    const int x = static_cast<int>(v.x * screen.x + 0.5f);
    const int y = static_cast<int>(v.y * screen.y + 0.5f);
    // The width is cut to what remains right of x: on 1280 pixels, x 0.75 and width 0.5 leave 0.25
    // * 1280 = 320. The minimum of 1 keeps the aspect division in the callers from meeting zero.
    const int w = std::max(1, static_cast<int>(std::min(v.z, 1.0f - v.x) * screen.x + 0.5f));
    const int h = std::max(1, static_cast<int>(std::min(v.w, 1.0f - v.y) * screen.y + 0.5f));
    return {x, y, w, h};
}

std::optional<glm::vec3> Camera::WorldToScreen(const glm::vec3& world, glm::ivec2 screen) const {
    const glm::ivec4 r = PixelRect(screen);
    const glm::vec4 eye = View() * glm::vec4(world, 1.0f);
    // Eye space looks down -Z, so points in front have negative z. Those at or behind the eye stop
    // here, before the division by clip.w.
    if (eye.z >= -1e-4f) return std::nullopt;
    const glm::vec4 clip = Projection(static_cast<float>(r.z) / r.w) * eye;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::vec3(r.x + (ndc.x * 0.5f + 0.5f) * r.z, r.y + (0.5f - ndc.y * 0.5f) * r.w, -eye.z);
}

Ray Camera::RayThroughPixel(glm::vec2 point, glm::ivec2 screen) const {
    const glm::ivec4 r = PixelRect(screen);
    // The y term is reversed because pixels count down from the top while clip space points up.
    const glm::vec2 ndc((point.x - r.x) / r.z * 2.0f - 1.0f, 1.0f - (point.y - r.y) / r.w * 2.0f);
    const glm::mat4 inv = glm::inverse(Projection(static_cast<float>(r.z) / r.w) * View());
    glm::vec4 nearP = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farP = inv * glm::vec4(ndc, 1.0f, 1.0f);
    nearP /= nearP.w;
    farP /= farP.w;
    return {glm::vec3(nearP), glm::normalize(glm::vec3(farP - nearP))};
}

Camera* Camera::Main(const World& world) {
    Camera* best = nullptr;
    for (Camera* c : world.FindComponents<Camera>()) {
        if (!c->IsActive()) continue;
        if (c->Object().tag == "MainCamera") return c;
        // The strict comparison keeps the first camera found when depths are equal.
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

}  // namespace rv
