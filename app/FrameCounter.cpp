/*
 * Draws a small fps label from a sliding window of samples, one added per Draw call, each pairing
 * real time with the renderer's count of drawn frames.
 */
#include "app/FrameCounter.h"

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/UiPainter.h"
#include "engine/runtime/World.h"

namespace rv::app {

void FrameCounter::Draw(World& world, UiPainter& painter) {
    const Renderer* renderer = world.GetSubsystem<Renderer>();
    if (!renderer) return;
    const double now = world.GetTime().realTime();
    // This frame is being built, so it counts as drawn if it is.
    m_samples.push_back({now, renderer->FramesRendered()});
    while (m_samples.size() > 1 && m_samples.front().realSeconds <= now - 1.0) m_samples.pop_front();
    // With 100 at the front and 159 at the back this gives 60. A lone sample gives 1, and the loop
    // above never empties the queue.
    const uint64_t drawn = m_samples.back().framesDrawn - m_samples.front().framesDrawn + 1;
    TextStyle style;
    style.pixelSize = 16;
    style.bold = true;
    style.wrap = false;
    const std::string text = std::to_string(drawn) + " fps";
    painter.Rect({4.0f, 4.0f, 74.0f, 22.0f}, {0.0f, 0.0f, 0.0f, 0.55f});
    painter.Text({8.0f, 6.0f, 70.0f, 20.0f}, text, style, {0.85f, 1.0f, 0.6f, 1.0f});
}

}  // namespace rv::app
