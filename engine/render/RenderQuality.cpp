#include "engine/render/RenderQuality.h"

namespace rv {

RenderQuality QualityLevel(int level) {
    // Without a GPU every pixel is the processor's: medium, the first run's,
    // draws the world at three quarters of the screen's resolution with the
    // light worked out at the vertices and a shadow map drawn every other
    // frame; only high pays for light at every pixel and multisampling.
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
