#pragma once
#include <string>

#include "engine/runtime/Component.h"

namespace game {

// The scene's music: one looping clip, started with the scene when the
// player has music on (`gameMusicKey` is 1), kept under the effects.
class SceneMusic : public rv::Component {
  public:
    std::string clip;
    float volume = 0.45f;

    // A music object in the world playing `clip`.
    static SceneMusic& Add(rv::World& world, std::string clip);

    void OnFirstFrame() override;
};

}  // namespace game
