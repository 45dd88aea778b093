/*
 * Runs a world frame by frame and taps its widgets for tests. The Step and StepFrames overloads
 * all end in World::Frame, and a tap on a widget becomes a tap at its centre, which goes through
 * the widget layer and then runs one frame.
 */
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

#include "engine/platform/Environment.h"
#include "engine/ui/WidgetRect.h"

namespace rv::test {

HeadlessWorld::HeadlessWorld(const HeadlessSetup& setup)
    : m_world(std::make_unique<World>(setup.seed)), world(*m_world), frameSeconds(setup.frameSeconds) {
    // The store becomes current before the scene below loads.
    if (setup.memoryStore) m_prefs.emplace(store);
    if (setup.scene) {
        world.RegisterScene(setup.scene, 0, [](World&) {});
        world.LoadSceneNow(setup.scene);
    }
}

HeadlessWorld::~HeadlessWorld() = default;

void HeadlessWorld::EndWorld() {
    // The layer belongs to the world, so the pointer is dropped with it. The world reference must
    // not be used after this call.
    m_ui = nullptr;
    m_world.reset();
}

void HeadlessWorld::StepFrames(int n) {
    StepFrames(n, frameSeconds);
}

void HeadlessWorld::StepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
}

void HeadlessWorld::Step(float seconds) {
    Step(seconds, frameSeconds);
}

void HeadlessWorld::Step(float seconds, float dt) {
    // Half a second at 1/60 gives 30.5, which the cast cuts to 30 frames.
    StepFrames(static_cast<int>(seconds / dt + 0.5f), dt);
}

UISystem& HeadlessWorld::UI() {
    return m_ui ? *m_ui : AddUI();
}

UISystem& HeadlessWorld::AddUI(ScreenInfo screen) {
    // A world built with its widget layer already (the game's) keeps that one.
    if (!m_ui) m_ui = world.GetSubsystem<UISystem>();
    // The given screen counts only here; when a layer already exists, it is ignored.
    if (!m_ui) m_ui = &world.AddSubsystem(std::make_unique<UISystem>(world, screen));
    return *m_ui;
}

void HeadlessWorld::Tap(glm::vec2 screenPoint, int pointer) {
    UI().Tap(screenPoint, pointer);
    StepFrames(1);
}

void HeadlessWorld::Tap(const SceneObject& widget) {
    const WidgetRect* rect = widget.Get<WidgetRect>();
    if (!rect) {
        // The failure is recorded without ending the test, and no frame runs.
        ADD_FAILURE() << "Tap: '" << widget.name << "' is not a widget (it has no WidgetRect)";
        return;
    }
    Tap(rect->ScreenRect().Center());
}

std::string HeadlessWorld::ContentDir() {
    // The variable overrides the folder compiled in; an empty value counts as unset.
    if (std::string env = ReadEnvironment("RAVELIN_CONTENT_DIR"); !env.empty()) return env;
    return RAVELIN_TEST_CONTENT_DIR;
}

}  // namespace rv::test
