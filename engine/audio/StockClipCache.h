#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace rv {

struct StockSound;

// Made stock sounds kept on disk between runs, so a start does not make
// them again. An entry is named after the sound and keyed by its recipe
// (length, looping) and the game's version (a CacheEntry); an entry that is
// missing, of another key, damaged, too large or no file at all is made
// again and rewritten. Making a sound is deterministic, so a cached one is the same
// sound to the last sample.
class StockClipCache {
  public:
    // An empty folder keeps nothing: every sound is made when asked for.
    // The application names the folder (its cache's "sounds").
    explicit StockClipCache(std::filesystem::path folder = {});

    AudioClip Get(const StockSound& sound) const;
    // Whether anything is kept at all.
    bool Keeps() const { return !m_folder.empty(); }

    // The cached clip, if a sound entry is there and whole.
    std::optional<AudioClip> Load(const StockSound& sound) const;
    bool Store(const StockSound& sound, const AudioClip& clip) const;
    std::filesystem::path EntryPath(const StockSound& sound) const;

  private:
    std::filesystem::path m_folder;
};

}  // namespace rv
