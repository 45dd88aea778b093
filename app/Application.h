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
    // The maps' checks (every map's navigation mesh built), skipped when
    // these very maps passed them with this build before.
    bool CheckMaps(std::string& error) const;
    // Opens the store file; without one the game still runs, on a store in
    // memory. Returns false only when `required` and no file could be used.
    bool OpenStore(bool required);
    int RunLoop();
    bool LoadFirstScene();

    Options m_options;
    // Declared in the order they are needed: the world is torn down first,
    // while the content and the store its objects use are still there.
    std::unique_ptr<PrefsStore> m_store;
    std::optional<ScopedPrefs> m_currentStore;
    game::GameContent m_content;
    // The window outlives the world, whose renderer draws into it.
    std::unique_ptr<Presentation> m_presentation;
    std::unique_ptr<World> m_world;
    FramePacer* m_pacer = nullptr;  // owned by the world
};

}  // namespace rv::app
