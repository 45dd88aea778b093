#pragma once
#include <functional>
#include <glm/vec4.hpp>

namespace game {

// The screen fade overlay as the player character sees it. LevelLoadFade
// (game/ui) implements it; FPSPlayer spawns its levelLoadFadeObj template and
// drives the copy through this, so neither folder includes the other.
class ScreenFade {
  public:
    virtual ~ScreenFade() = default;
    // Shows the overlay in `color` and fades it in (from the colour to clear)
    // when fadeIn is set, else out (from clear to the colour).
    virtual void FadeAndLoadLevel(const glm::vec4& color, float fadeLength, bool fadeIn) = 0;
    // What runs once a fade out has reached the full colour (the respawn).
    virtual void SetAfterFadeOut(std::function<void()> action) = 0;
    // Stops whatever fade is running.
    virtual void StopFade() = 0;
};

}  // namespace game
