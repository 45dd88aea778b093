#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/runtime/LaunchSettings.h"
#include "game/core/GameContent.h"
#include "game/world/GameWorldBuilder.h"
#include "tests/support/HeadlessWorld.h"

namespace rv {
class InputRig;
}

namespace rv::test {

// What a headless game world starts with.
struct GameSetup {
    uint32_t seed = 11;
    float frameSeconds = 1.0f / 60.0f;
    // A store of its own, current while the world lives; off for a test that
    // keeps one store across several starts.
    bool memoryStore = true;
    // The content the scenes are built on: the shipped content unless a test
    // brings its own (which must outlive the world).
    const game::GameContent* content = nullptr;
    LaunchSettings::Pairs settings = {};
    // The display's devices (a renderer on an offscreen window, for a bench
    // that draws); none gives the headless twins.
    std::function<game::WorldDisplay(PictureRegistry&)> display = {};
    // The rig the bots play through; a test that brings its own leaves it off.
    bool botHands = true;
    // A scene opened at once; empty opens none.
    std::string scene = {};
};

// The game on the headless world: every subsystem the game runs, in the
// game's order and with its headless backends, and every scene registered on
// the shipped content, by the same builder the executable uses. The carried
// values of the game's configuration start and end cleared.
class GameWorld : public HeadlessWorld {
  public:
    explicit GameWorld(const GameSetup& setup = {});
    ~GameWorld() override;

    // The shipped content, read once for the whole test program.
    static const game::GameContent& ShippedContent();

    // Any object of the loaded scenes by name, switched off or not.
    SceneObject* Find(const std::string& name) const;
    // Loads a scene at once, as a start or a test's jump does.
    bool Open(const std::string& scene);

    const game::GameContent& content;
    NullAudioBackend& audio;
    LaunchSettings& settings;
};

}  // namespace rv::test
