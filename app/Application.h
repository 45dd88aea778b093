#pragma once
#include <memory>

#include "app/CommandLine.h"

namespace rv {
class World;
}

namespace rv::app {

// The executable's life: reads the options, sets up the store, content,
// backends and scenes, then drives the World frame by frame until a limit is
// reached or the game quits.
class Application {
public:
    explicit Application(Options options);
    ~Application();
    int Run();

private:
    int RunLoop();
    bool LoadFirstScene();

    Options m_options;
    std::unique_ptr<World> m_world;
};

}  // namespace rv::app
