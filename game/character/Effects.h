#pragma once
#include <glm/vec3.hpp>
#include <string>

namespace rv {
class World;
}

namespace game {

struct ClipSettings {
    float volume = 1.0f;
    float spatialMix = 1.0f;
    float pitch = 1.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

// Plays a clip from a short-lived object of its own at `position`, so the
// sound outlives whatever made it (a body part of a dying character).
void PlayClipDetached(rv::World& world, const std::string& clip, const glm::vec3& position,
                      const ClipSettings& settings);

}  // namespace game
