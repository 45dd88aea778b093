#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/ClipRegistry.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/StockSounds.h"
#include "engine/runtime/Log.h"

namespace rv {

namespace {

// SDL's ALSA driver, when shut down, joins a thread that watches for
// devices and sleeps a tenth of a second at a time; after a failed open at
// start-up that wait would hold up the first frame. A silent backend made
// after a failed open keeps the sound subsystem up, idle, until it goes.
class SilentAfterFailedOpen : public NullAudioBackend {
  public:
    using NullAudioBackend::NullAudioBackend;
    ~SilentAfterFailedOpen() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};

template <class Backend = NullAudioBackend>
std::unique_ptr<AudioBackend> Silent(const World& world, const AudioSetup& setup) {
    auto backend = std::make_unique<Backend>(&world);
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
    // Held across the open, so a failed one does not shut the subsystem down.
    const bool held = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    std::string whyNot;
    auto device = SdlMixerBackend::Open(&whyNot);
    if (!device) {
        Log::Warning("No sound device (" + whyNot + "); the game plays silently.");
        if (held) return Silent<SilentAfterFailedOpen>(world, setup);
        return Silent(world, setup);
    }
    if (held) SDL_QuitSubSystem(SDL_INIT_AUDIO);  // the device holds its own
    ClipRegistry clips;
    if (!setup.soundsFolder.empty()) clips.LoadFolder(setup.soundsFolder);
    // Made on first play, through the cache of earlier runs.
    clips.PromiseStockSounds(StockClipCache(setup.cacheFolder));
    device->SetClips(std::move(clips));
    return device;
}

}  // namespace rv
