#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/PictureCache.h"
#include "engine/runtime/LaunchSettings.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameContent.h"

namespace rv {
class AudioBackend;
class EventPump;
class FramePacer;
class InputRig;
class PictureRegistry;
class Renderer;
class Screen;
class UrlOpener;
class Window;
class World;
}  // namespace rv

namespace game {

// What a shown game is built on: the window's event pump and the devices fed
// from it. A world built without them (headless runs, tests, benches) gets
// the twins that need no display: a fixed screen and a URL opener that only
// remembers what it was asked to open.
struct WorldDisplay {
    WorldDisplay();
    ~WorldDisplay();
    WorldDisplay(WorldDisplay&&) noexcept;
    WorldDisplay& operator=(WorldDisplay&&) noexcept;

    std::unique_ptr<rv::EventPump> events;
    std::unique_ptr<rv::InputRig> input;
    std::unique_ptr<rv::Screen> screen;
    std::unique_ptr<rv::UrlOpener> urlOpener;
    std::unique_ptr<rv::Renderer> renderer;
};

// Where the picture registry finds the shipped pictures, and the cache of
// pictures made by earlier runs (none for runs that never paint).
struct WorldPictures {
    std::string folder = {};
    std::optional<rv::PictureCache> cache = {};
};

// Everything a world of the game is built from in one go, headless unless
// it is given a display.
struct WorldSetup {
    rv::LaunchSettings::Pairs settings = {};
    WorldPictures pictures = {};
    rv::ScreenInfo screen = {};
    // Makes the display's devices once the pictures are registered, for the
    // renderer draws from them; none gives the headless twins.
    std::function<WorldDisplay(rv::PictureRegistry&)> display = {};
    // The input rig the bots play through, when the display brings none.
    bool botHands = true;
};

// Builds the game's world: its subsystems, in the order the game runs them
// (the world drives subsystems in the order they were added, so tests and
// benches built here run the frame the player gets), with the backends the
// caller chose, and its scenes. The steps are taken once each, in the order
// they are declared; a caller puts its own subsystems between them where it
// needs to (the start-up timing after the renderer, the bot's director last).
class GameWorldBuilder {
  public:
    explicit GameWorldBuilder(rv::World& world) : m_world(world) {}

    // The content, read and checked field by field; false with `error` set
    // naming the file, the place in it and the fault.
    static bool LoadContent(const std::string& folder, GameContent& content, std::string& error);

    // Every step in turn, the scenes on `content`.
    static void Build(rv::World& world, const GameContent& content, WorldSetup setup = {});

    rv::LaunchSettings& AddSettings(rv::LaunchSettings::Pairs settings = {});
    rv::PictureRegistry& AddPictures(WorldPictures pictures);
    // The widget layer runs headless too: menus are played in tests and by
    // the bots.
    rv::UISystem& AddWidgets(rv::ScreenInfo screen = {});
    // The display's devices, or their headless twins for what is missing.
    void AddDisplay(WorldDisplay display = {});
    // The loop's frame pacer, set to the player's stored choice unless the
    // settings ask for another cap.
    rv::FramePacer& AddPacer(const rv::Window* window);
    rv::AudioBackend& AddAudio(std::unique_ptr<rv::AudioBackend> audio);
    // The builders keep a reference to `content`, which must outlive the world.
    void AddScenes(const GameContent& content);
    // The rig the bots play through, headless too; the display's when it has one.
    rv::InputRig& AddBotHands();

  private:
    enum class Step { Settings, Pictures, Widgets, Display, Pacer, Audio, Scenes, BotHands, Done };
    void Take(Step step);

    rv::World& m_world;
    Step m_next = Step::Settings;
};

}  // namespace game
