#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace game {
struct MapContent;
}

namespace rv::app {

// Remembers that the maps, as they are on disk, passed their checks with
// this build of the game, so a start does not build every map's navigation
// mesh again only to check it. The key covers every map file's bytes, the
// levels of modes.json checked on them, and the executable (its size and
// time), so new content or a new build is checked again; an entry that is
// missing, damaged or of another key counts as not checked.
class MapCheckCache {
  public:
    // An empty path keeps nothing: the maps are checked at every start. The
    // game's is its cache's "maps-checked".
    explicit MapCheckCache(std::filesystem::path file) : m_file(std::move(file)) {}

    // The maps' key: their files in `contentDir` and `build`. Empty when a
    // file cannot be read (then nothing is remembered).
    static std::string KeyOf(const std::string& contentDir, const std::vector<game::MapContent>& maps,
                             const std::string& build);

    bool Holds(const std::string& key) const;
    // Best effort: a cache that cannot be written only costs the next start.
    void Store(const std::string& key) const;

  private:
    std::filesystem::path m_file;
};

}  // namespace rv::app
