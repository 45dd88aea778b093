/*
 * Turns the files the map checks depend on into one digest and uses a cache entry under that
 * digest as the mark that they passed. KeyOf makes the key, Holds looks for its entry and Store
 * writes one; with an empty key Holds answers false and Store writes nothing.
 */
#include "app/MapCheckCache.h"

#include "engine/platform/CacheEntry.h"
#include "engine/platform/RegularFile.h"
#include "engine/runtime/Log.h"
#include "game/core/ContentReader.h"
#include "game/core/MapContent.h"

namespace rv::app {

namespace {

constexpr char kKind[] = "RVMAPS02";

}  // namespace

MapCheckCache::Key MapCheckCache::KeyOf(const std::string& contentDir,
                                        const std::vector<game::MapContent>& maps, const std::string& build) {
    // Without a build stamp a result could not be told from another build's, so there is no key.
    if (build.empty()) return std::nullopt;
    Sha256 hash;
    hash.AddField("ravelin maps checked");
    hash.AddField(build);
    for (const game::MapContent& map : maps) {
        const std::string path = game::MapFilePath(contentDir, map.index);
        RegularFileFault fault;
        const std::optional<std::string> bytes =
            ReadRegularFile(path, game::ContentReader::kLargestFile, fault);
        if (!bytes) {
            Log::Debug("[Cache] the maps' checks are not remembered: " + path + " " + fault.text);
            return std::nullopt;
        }
        // The index goes in beside the bytes, so swapping the contents of maps 0 and 1 changes the
        // digest.
        hash.AddField(std::to_string(map.index));
        hash.AddField(*bytes);
    }
    // The guarded levels are checked on the maps' meshes too. The content
    // has been read whole before this, so a modes file that cannot be read
    // here has already stopped the start.
    RegularFileFault modesFault;
    if (const std::optional<std::string> modes =
            ReadRegularFile(contentDir + "/modes.json", game::ContentReader::kLargestFile, modesFault))
        hash.AddField(*modes);
    return hash.Finish();
}

bool MapCheckCache::Holds(const Key& key) const {
    if (m_file.empty() || !key) return false;
    // The entry holds no data of its own: that it loads for this kind and key is the whole answer.
    return CacheEntry(m_file, kKind, *key).Load(0).has_value();
}

void MapCheckCache::Store(const Key& key) const {
    if (m_file.empty() || !key) return;
    if (!CacheEntry(m_file, kKind, *key).Store({}))
        Log::Debug("[Cache] could not remember the maps' checks in " + m_file.string());
}

}  // namespace rv::app
