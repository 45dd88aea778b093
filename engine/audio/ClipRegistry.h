#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rv {

// Every clip the game can play, by name. Names are the file names of WAVs
// under the sounds folder (without ".wav") and the stock names of
// StockSounds.h; a file wins over the stock sound of the same name.
class ClipRegistry {
  public:
    void Add(AudioClip clip);  // replaces a clip of the same name
    const AudioClip* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    size_t Size() const { return m_clips.size(); }
    std::vector<std::string> Names() const;

    // Loads every *.wav of `folder`. A missing folder is not an error (the
    // stock sounds cover everything); a bad file is skipped with one log line.
    // Returns how many files were loaded.
    int LoadFolder(const std::filesystem::path& folder);
    // Makes every stock sound that no file provided. Returns how many were made.
    int AddStockSounds();

  private:
    std::map<std::string, AudioClip, std::less<>> m_clips;
};

}  // namespace rv
