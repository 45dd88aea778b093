#include "app/Application.h"

#include <chrono>
#include <cstdio>

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"

namespace rv::app {

Application::Application(Options options) : m_options(std::move(options)) {}
Application::~Application() = default;

int Application::Run() {
    if (m_options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (m_options.version) {
        std::printf("Ravelin %s\n", RAVELIN_VERSION);
        return 0;
    }
    m_world = m_options.seed ? std::make_unique<World>(*m_options.seed) : std::make_unique<World>();
    if (!LoadFirstScene()) return 2;
    return RunLoop();
}

bool Application::LoadFirstScene() {
    std::string scene;
    if (m_options.scene) {
        scene = *m_options.scene;
        bool digits = !scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos;
        if (digits) {
            auto name = m_world->SceneNameAt(std::stoi(scene));
            if (!name) {
                std::fprintf(stderr, "ravelin: no scene at build position %s\n", scene.c_str());
                return false;
            }
            scene = *name;
        }
    } else if (auto first = m_world->SceneNameAt(0)) {
        scene = *first;
    }
    if (scene.empty()) {
        std::fprintf(stderr, "ravelin: no scene to open\n");
        return false;
    }
    if (!m_world->LoadSceneNow(scene)) {
        std::fprintf(stderr, "ravelin: unknown scene '%s'\n", scene.c_str());
        return false;
    }
    return true;
}

int Application::RunLoop() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const double secondsLimit = m_options.seconds ? *m_options.seconds : -1.0;
    for (int64_t frame = 0;; ++frame) {
        if (m_options.frames && frame >= *m_options.frames) break;
        if (secondsLimit >= 0.0 && m_world->GetTime().time() >= secondsLimit - 1e-6) break;
        if (m_world->IsQuitting()) break;
        float dt;
        if (m_options.fixedDt) {
            dt = *m_options.fixedDt;
        } else {
            // The one place that reads the wall clock: the frame's real length.
            const auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
            if (frame == 0 || dt > 0.25f) dt = 1.0f / 60.0f;
        }
        m_world->Frame(dt);
    }
    return 0;
}

}  // namespace rv::app
