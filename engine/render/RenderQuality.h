#pragma once

namespace rv {

// What a graphics quality level costs and buys: the sun's shadow map (0:
// none) and whether its edges are filtered, the share of the screen's
// resolution the frame is drawn at (shown stretched), multisampling, and
// whether the lighting is worked out at every pixel or at the vertices, and
// how many frames one drawing of the shadow map serves.
struct RenderQuality {
    int shadowMapSize = 1024;
    bool shadowFilter = false;
    float renderScale = 1.0f;
    int multisamples = 0;
    bool pixelLighting = false;
    int shadowInterval = 1;
};

// The stored levels: 0 low, 1 medium (the first run's), 2 high. Out of
// range is held at the nearest end.
inline constexpr int kDefaultQualityLevel = 1;
RenderQuality QualityLevel(int level);

}  // namespace rv
