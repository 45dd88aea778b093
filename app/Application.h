#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameContent.h"

namespace rv {
class FramePacer;
class World;
}  // namespace rv

namespace rv::app {

class CacheWarmer;
class LateMapCheck;
class Presentation;

// The executable's life: reads the options, sets up the store, content,
// backends and scenes, then drives the World frame by frame until a limit is
// reached or the game quits.
class Application {
  public:
    explicit Application(Options options);
    ~Application();
    int Run();

  private:
    int ValidateContent();
    int DumpPrefs();
    // False, after their message, once the maps have failed their checks;
    // `wait` waits for the checks' result (before any scene that may be a map).
    bool MapsAllow(bool wait);
    // Opens the store file; without one the game still runs, on a store in
    // memory. Returns false only when `required` and no file could be used.
    bool OpenStore(bool required);
    int RunLoop();
    // Once the first frame is on screen: the menu's pictures and the game's
    // sounds made into the caches on a thread (CacheWarmer).
    void WarmCaches();
    bool LoadFirstScene();

    Options m_options;
    // Declared in the order they are needed: the world is torn down first,
    // while the content and the store its objects use are still there.
    std::unique_ptr<PrefsStore> m_store;
    std::optional<ScopedPrefs> m_currentStore;
    game::GameContent m_content;
    // Reads the content on its thread, so it goes before the content.
    std::unique_ptr<LateMapCheck> m_mapCheck;
    bool m_mapsRefused = false;  // said once
    std::unique_ptr<CacheWarmer> m_warmer;
    // The window outlives the world, whose renderer draws into it.
    std::unique_ptr<Presentation> m_presentation;
    std::unique_ptr<World> m_world;
    FramePacer* m_pacer = nullptr;  // owned by the world
};

}  // namespace rv::app
