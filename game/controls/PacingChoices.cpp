/*
 * Puts the frame rate and battery saver settings into effect on the world's frame pacer and
 * renderer, skipping either one that is absent.
 */
#include "game/controls/PacingChoices.h"

#include <algorithm>

#include "engine/platform/FramePacer.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/World.h"
#include "game/core/ControlSettings.h"
#include "game/core/GameConfiguration.h"

namespace game {

namespace {
constexpr float kSaverRenderScale = 0.7f;
}

void ApplyPacingChoices(rv::World& world, const ControlSettings& settings, bool fromStart) {
    if (rv::FramePacer* pacer = world.GetSubsystem<rv::FramePacer>()) {
        const int fps = settings.FramesPerSecond();
        // Any rate other than 30 or 60 follows the display.
        pacer->SetCap(fps == 30   ? rv::FrameCap::Fps30
                      : fps == 60 ? rv::FrameCap::Fps60
                                  : rv::FrameCap::Display);
    }
    rv::Renderer* renderer = world.GetSubsystem<rv::Renderer>();
    // At the start, without the saver, the renderer keeps the quality it already has.
    if (!renderer || (fromStart && !settings.batterySaver)) return;
    // Starts again from the stored level each time, so switching the saver off brings back what it
    // had lowered.
    rv::RenderQuality quality =
        rv::QualityLevel(GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameQualityKey));
    if (settings.batterySaver) {
        // Lowers the scale but never raises it: 1.0 becomes 0.7, while 0.5 stays.
        quality.renderScale = std::min(quality.renderScale, kSaverRenderScale);
        quality.multisamples = 0;
        quality.shadowFilter = false;
    }
    renderer->SetQuality(quality);
}

}  // namespace game
