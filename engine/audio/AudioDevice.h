#pragma once
#include <filesystem>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace rv {

class World;

struct AudioSetup {
    bool headless = false;               // --headless: never touch a sound device
    std::filesystem::path soundsFolder;  // WAVs that replace or add to the stock sounds
    std::filesystem::path cacheFolder;   // stock sounds made by earlier runs; empty: none kept
};

// The backend a run plays through: the SDL_mixer device with every clip
// loaded (stock sounds are made when first played), or, headless or without a sound device, the null backend
// (which still knows every clip's length). A missing device is reported in
// one log line; the game then plays silently.
std::unique_ptr<AudioBackend> CreateAudioBackend(const World& world, const AudioSetup& setup);

}  // namespace rv
