#include "engine/audio/AudioDevice.h"

#include "engine/audio/ClipRegistry.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/StockSounds.h"
#include "engine/runtime/Log.h"

namespace rv {

namespace {

std::unique_ptr<AudioBackend> Silent(const World& world, const AudioSetup& setup) {
    auto backend = std::make_unique<NullAudioBackend>(&world);
    // Lengths without making the sounds: files are read (they may be
    // longer or shorter than the stock ones), stock sounds know theirs.
    ClipRegistry files;
    if (!setup.headless && !setup.soundsFolder.empty()) files.LoadFolder(setup.soundsFolder);
    for (const std::string& name : files.Names()) backend->SetClipLength(name, files.Find(name)->Seconds());
    for (const StockSound& sound : StockSounds())
        if (!files.Has(sound.name)) backend->SetClipLength(std::string(sound.name), sound.seconds);
    return backend;
}

}  // namespace

std::unique_ptr<AudioBackend> CreateAudioBackend(const World& world, const AudioSetup& setup) {
    if (setup.headless) return Silent(world, setup);
    std::string whyNot;
    auto device = SdlMixerBackend::Open(&whyNot);
    if (!device) {
        Log::Warning("No sound device (" + whyNot + "); the game plays silently.");
        return Silent(world, setup);
    }
    ClipRegistry clips;
    if (!setup.soundsFolder.empty()) clips.LoadFolder(setup.soundsFolder);
    // Made on first play, through the cache of earlier runs.
    clips.PromiseStockSounds(StockClipCache(setup.cacheFolder));
    device->SetClips(std::move(clips));
    return device;
}

}  // namespace rv
