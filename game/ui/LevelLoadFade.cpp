/*
 * Runs a full-screen fade by changing the overlay picture's alpha once a frame. FadeAndLoadLevel
 * prepares the overlay and starts one of two sequences, both of which end by hiding it. The action
 * run after a fade out must be set before that fade reaches full colour.
 */
#include "game/ui/LevelLoadFade.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/World.h"

namespace game {

namespace {

// t / length kept within 0..1; a fade of no length is over at once.
float Progress(float t, float length) {
    return length > 0.0f ? std::clamp(t / length, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void LevelLoadFade::FadeAndLoadLevel(const glm::vec4& color, float fadeLength, bool fadeIn) {
    rv::SceneObject* overlay = LevelLoadFadeobj.Get();
    if (!overlay) {
        rv::Log::Warning("[LevelLoadFade] '" + Object().name +
                         "' has no overlay object; the fade is skipped.");
        return;
    }
    overlay->layer = kDrawingLayer;
    if (rv::Image* image = fadeImage.Get()) image->color = color;
    // Switched on before the sequence starts, because the overlay can be this component's own
    // object.
    overlay->SetOn(true);
    StartSequence(fadeIn ? DoFadeIn(fadeLength) : DoFadeOut(fadeLength));
}

rv::Sequence LevelLoadFade::DoFadeIn(float fadeLength) {
    float t = 0.0f;
    while (t < fadeLength) {
        // Time does not count until the scene is 0.8 s old, so the colour stays as set until then.
        // A fade started later begins at once; at 0.5 s of a 2 s fade the opacity is 0.75.
        if (GetTime().sinceSceneLoad() > kHoldAfterSceneLoad) {
            t += GetTime().delta;
            SetOpacity(1.0f - Progress(t, fadeLength));
        }
        if (t >= fadeLength) break;
        co_await rv::NextFrame();
    }
    SetOpacity(0.0f);
    HideOverlay();
}

rv::Sequence LevelLoadFade::DoFadeOut(float fadeLength) {
    float t = 0.0f;
    // Clears the alpha that came with the caller's colour, so the view starts uncovered.
    SetOpacity(0.0f);
    while (t < fadeLength) {
        t += GetTime().delta;
        SetOpacity(Progress(t, fadeLength));
        if (t >= fadeLength) break;
        co_await rv::NextFrame();
    }
    SetOpacity(1.0f);
    // Runs at full opacity, so what the action changes happens behind the cover. The cover stays
    // one more second and then goes at once, without fading.
    if (m_afterFadeOut)
        m_afterFadeOut();
    else
        rv::Log::Warning(
            "[LevelLoadFade] a fade out ended with nothing to do after it (no respawn was set).");
    co_await rv::Wait(kHideAfterRespawn);
    HideOverlay();
}

void LevelLoadFade::SetOpacity(float opacity) {
    if (rv::Image* image = fadeImage.Get()) image->color.a = opacity;
}

void LevelLoadFade::HideOverlay() {
    // Last, since switching off our own object also ends this sequence.
    if (rv::SceneObject* overlay = LevelLoadFadeobj.Get()) overlay->SetOn(false);
}

}  // namespace game
