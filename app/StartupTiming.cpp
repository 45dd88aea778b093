/*
 * Logs how long start-up and each scene load take, if asked for. SceneLoaded notes the renderer's
 * frame count, and Render waits for that count to rise before it reports the scene's first frame,
 * once per load.
 */
#include "app/StartupTiming.h"

#include <cstdio>

#include "app/CommandLine.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"

namespace rv::app {

namespace {
// Set during static initialisation, so time the process spent before that is not in the figures.
const auto kProcessStart = std::chrono::steady_clock::now();
}

double StartupTiming::MillisecondsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart)
        .count();
}

void StartupTiming::Note(const std::string& what) {
    char line[256];
    std::snprintf(line, sizeof line, "[timing] %8.1f ms  %s", MillisecondsSinceStart(), what.c_str());
    Log::Info(line);
}

void StartupTiming::SceneUnloading(World& world) {
    Note("leaving " + world.ActiveSceneName());
}

void StartupTiming::SceneLoaded(World& world) {
    m_scene = world.ActiveSceneName();
    Note(m_scene + " built");
    m_waitingForFrame = true;
    m_framesAtLoad = m_renderer ? m_renderer->FramesRendered() : 0;
}

void StartupTiming::Render(World&) {
    // If 120 frames were rendered at load, the note waits for 121. Without a renderer it is never
    // written.
    if (!m_waitingForFrame || !m_renderer || m_renderer->FramesRendered() <= m_framesAtLoad) return;
    m_waitingForFrame = false;
    Note("first frame of " + m_scene + " drawn");
}

bool TimingAsked(const Options& options) {
    // The first "timing" entry decides, and later ones are not looked at.
    for (const auto& [name, value] : options.settings)
        if (name == "timing") return value == "1";
    return false;
}

void AddStartupTimingIfAsked(const Options& options, World& world, Renderer* renderer) {
    if (!TimingAsked(options)) return;
    StartupTiming::Note(renderer ? "window and renderer ready" : "ready, headless");
    world.AddSubsystem(std::make_unique<StartupTiming>(renderer));
}

}  // namespace rv::app
