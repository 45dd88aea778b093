#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace rv {

// Reads any WAV file SDL can decode (8/16/32-bit PCM, float, IMA/MS ADPCM)
// into a clip named after the file. On failure returns nothing and sets
// `error` to a sentence naming the file and the fault.
std::optional<AudioClip> LoadWav(const std::filesystem::path& path, std::string* error);

// Writes a clip as 16-bit PCM, to listen to what the game makes.
bool SaveWav(const AudioClip& clip, const std::filesystem::path& path, std::string* error);

}  // namespace rv
