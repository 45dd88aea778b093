#include "engine/render/RenderQuality.h"

namespace rv {

RenderQuality QualityLevel(int level) {
    // Medium keeps a bot mission at 60 frames a second at 1280x720 under
    // Mesa's software rasteriser on an ordinary desktop processor.
    if (level <= 0)
        return {.shadowMapSize = 0,
                .shadowFilter = false,
                .renderScale = 0.6f,
                .multisamples = 0,
                .pixelLighting = false};
    if (level == 1)
        return {.shadowMapSize = 1024,
                .shadowFilter = false,
                .renderScale = 0.75f,
                .multisamples = 0,
                .pixelLighting = false,
                .shadowInterval = 2};
    return {.shadowMapSize = 2048,
            .shadowFilter = true,
            .renderScale = 1.0f,
            .multisamples = 4,
            .pixelLighting = true};
}

}  // namespace rv
