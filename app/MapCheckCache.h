#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Sha256.h"

namespace game {
struct MapContent;
}

namespace rv::app {

// Remembers that the maps, as they are on disk, passed their checks with
// this build of the game, so a start does not build every map's navigation
// mesh again only to check it. The key is the SHA-256 of every map file's
// bytes, of modes.json (its guarded levels are checked on the maps) and of
// the build's stamp, so new content or a new build is checked
// again, and no map can be made to match the key of another. An entry that
// is missing, damaged, planted or of another key counts as not checked.
class MapCheckCache {
  public:
    using Key = std::optional<Sha256::Digest>;

    // An empty path keeps nothing: the maps are checked at every start. The
    // game's is its cache's "maps-checked".
    explicit MapCheckCache(std::filesystem::path file) : m_file(std::move(file)) {}

    // The maps' key: their files in `contentDir` and `build`. Nothing when a
    // file cannot be read (then nothing is remembered).
    static Key KeyOf(const std::string& contentDir, const std::vector<game::MapContent>& maps,
                     const std::string& build);

    bool Holds(const Key& key) const;
    // Best effort: a cache that cannot be written only costs the next start.
    void Store(const Key& key) const;

  private:
    std::filesystem::path m_file;
};

}  // namespace rv::app
