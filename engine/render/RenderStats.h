#pragma once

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
    double cpuMilliseconds = 0.0;  // building and submitting the frame, not waiting for the GPU

    int DrawCalls() const { return worldDrawCalls + shadowDrawCalls + spriteDrawCalls + uiDrawCalls; }
};

}  // namespace rv
