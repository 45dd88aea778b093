#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/StockClipCache.h"

namespace rv {

// Every clip the game can play, by name. Names are the file names of WAVs
// under the sounds folder (without ".wav") and the stock names of
// StockSounds.h; a file wins over the stock sound of the same name.
class ClipRegistry {
  public:
    void Add(AudioClip clip);  // replaces a clip of the same name
    // A stock sound that was only promised is made (or read from the
    // cache) here, the first time it is asked for.
    const AudioClip* Find(std::string_view name) const;
    // Whether the name is known; a promised sound is not made for this.
    bool Has(std::string_view name) const {
        return m_clips.count(name) != 0 || m_made.count(name) != 0 || m_promised.count(name) != 0;
    }
    size_t Size() const { return m_clips.size() + m_made.size() + m_promised.size(); }
    std::vector<std::string> Names() const;

    // Loads every *.wav of `folder`. A missing folder is not an error (the
    // stock sounds cover everything); a bad file is skipped with one log line.
    // Returns how many files were loaded.
    int LoadFolder(const std::filesystem::path& folder);
    // Makes every stock sound that no file provided. Returns how many were made.
    int AddStockSounds();
    // Promises every stock sound that no file provided, to be made on first
    // use through `cache`; start-up then makes none. Returns how many.
    int PromiseStockSounds(StockClipCache cache);
    // Lets a made stock sound go again (a device that keeps its own copy
    // needs no second one); it is made, or read from the cache, if asked for
    // once more. Clips from files and ones not made are left as they are.
    void Release(std::string_view name);
    // Work for another thread, one job a sound: makes each of `names` that
    // is a promised stock sound with no entry in the cache, and stores it
    // there, so that its first Find reads it instead. A job holds copies of
    // what it needs, never the registry.
    std::vector<std::function<void()>> CacheJobs(const std::vector<std::string>& names) const;
    // The length of a clip without making it.
    float Seconds(std::string_view name) const;

  private:
    std::map<std::string, AudioClip, std::less<>> m_clips;
    // Promised stock sounds not made yet; Find moves them into m_clips.
    mutable std::map<std::string, const StockSound*, std::less<>> m_promised;
    mutable std::map<std::string, AudioClip, std::less<>> m_made;
    StockClipCache m_cache;
};

}  // namespace rv
