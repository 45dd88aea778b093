#pragma once
#include "engine/render/GlState.h"

namespace rv {

// What the last frame cost the driver.
struct RenderStats {
    int worldDrawCalls = 0;
    int shadowDrawCalls = 0;
    int spriteDrawCalls = 0;
    int uiDrawCalls = 0;
    int triangles = 0;
    int uiQuads = 0;
    int camerasDrawn = 0;
    GlCallCounts gl;  // every call made to the driver
    // Wall-clock milliseconds of the render step, split: gathering the
    // scene, building the UI batch (both the engine's own work), and the GL
    // calls (the driver's; with a software renderer this includes drawing).
    double collectMilliseconds = 0.0;
    double uiBuildMilliseconds = 0.0;
    double submitMilliseconds = 0.0;
    double EngineMilliseconds() const { return collectMilliseconds + uiBuildMilliseconds; }

    int DrawCalls() const { return worldDrawCalls + shadowDrawCalls + spriteDrawCalls + uiDrawCalls; }
};

}  // namespace rv
