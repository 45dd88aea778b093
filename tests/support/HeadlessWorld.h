#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/World.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UISystem.h"

namespace rv::test {

// What a headless test world starts with.
struct HeadlessSetup {
    uint32_t seed = 7;                  // of the shared random generator: every run is the same
    float frameSeconds = 1.0f / 60.0f;  // the fixed step of Step and StepFrames
    const char* scene = "Test";         // an empty scene loaded at once; null loads none
    // An in-memory preference store of its own, current while the world
    // lives. Off for a test that keeps one store across several worlds.
    bool memoryStore = true;
};

// The one headless world every suite's fixture builds on: a World on a fixed
// step with a seeded random generator, an empty scene, its own in-memory
// store, and a finger: Tap presses through the widget layer's pointer path,
// as a touch does. No window, no sound device, no wall clock.
class HeadlessWorld {
  public:
    explicit HeadlessWorld(const HeadlessSetup& setup = {});
    virtual ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    // Frames of the fixed step, or of `dt` seconds each.
    void StepFrames(int n);
    void StepFrames(int n, float dt);
    // As many whole frames as make up `seconds` (rounded to the nearest).
    void Step(float seconds);
    void Step(float seconds, float dt);

    // The widget layer, added on first use (or by AddUI, for a screen of a
    // given size).
    UISystem& UI();
    UISystem& AddUI(ScreenInfo screen = {});
    // A tap at a screen point, then the frame that routes it.
    void Tap(glm::vec2 screenPoint, int pointer = kMousePointerId);
    // A tap at the centre of a widget, then the frame that routes it.
    void Tap(const SceneObject& widget);

    // The content folder the game ships (the build tells the tests where).
    static std::string ContentDir();

  protected:
    // Destroys the world before the fixture's own clean-up, for state that
    // must be cleared after it.
    void EndWorld();

  public:
    MemoryPrefsStore store;  // current (unless set up without) before the world exists, and after it

  private:
    std::optional<ScopedPrefs> m_prefs;
    std::unique_ptr<World> m_world;

  public:
    World& world;
    const float frameSeconds;

  private:
    UISystem* m_ui = nullptr;
};

}  // namespace rv::test
