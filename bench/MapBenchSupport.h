/*
 * Gives benchmarks the content folder's path and shipped maps loaded from it by index.
 */
#pragma once
#include <string>

#include "engine/platform/Environment.h"
#include "game/core/MapContent.h"

namespace bench {

inline std::string ContentDir() {
    const std::string env = rv::ReadEnvironment("RAVELIN_CONTENT_DIR");
    // An empty value falls back to the source directory fixed at compile time.
    return !env.empty() ? env : std::string(RAVELIN_SOURCE_DIR "/content");
}

inline game::MapContent LoadShippedMap(int index) {
    std::string error;
    auto map = game::LoadMap(game::MapFilePath(ContentDir(), index), error);
    if (!map) {
        std::fprintf(stderr, "%s\n", error.c_str());
        // Ends the process, since the dereference below needs a loaded map.
        std::abort();
    }
    return *map;
}

}  // namespace bench
