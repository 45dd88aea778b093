#pragma once
#include <functional>
#include <glm/vec4.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Sequence.h"
#include "engine/ui/Image.h"
#include "game/core/ScreenFade.h"

namespace game {

// The gameplay scene's fade overlay: a full-screen picture that fades the
// view in from a colour, or out to it and then respawns the player. Each
// caller spawns its own copy, which hides itself when its fade is over. The
// player character drives it through ScreenFade.
class LevelLoadFade : public rv::Component, public ScreenFade {
  public:
    static constexpr int kDrawingLayer = 14;
    // A fade-in at the start of a scene holds the full colour this long first.
    static constexpr float kHoldAfterSceneLoad = 0.8f;
    static constexpr float kHideAfterRespawn = 1.0f;

    // Set when the overlay is spawned.
    rv::Ref<rv::SceneObject> LevelLoadFadeobj;
    rv::Ref<rv::Image> fadeImage;

    void FadeAndLoadLevel(const glm::vec4& color, float fadeLength, bool fadeIn) override;
    void StopFade() override { StopAllSequences(); }
    void SetAfterFadeOut(std::function<void()> action) override { m_afterFadeOut = std::move(action); }
    rv::Sequence DoFadeIn(float fadeLength);
    rv::Sequence DoFadeOut(float fadeLength);

  private:
    void SetOpacity(float opacity);
    void HideOverlay();

    std::function<void()> m_afterFadeOut;
};

}  // namespace game
