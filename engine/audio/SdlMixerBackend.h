#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/audio/MasterLimiter.h"

struct Mix_Chunk;

namespace rv {

// The sound device through SDL_mixer. Each mixer channel carries one voice:
// a source's current clip, or a one-shot layered over it. Music is a looping
// clip on a source like any other. Positioned voices (spatial blend above 0)
// fade with distance from the listener and pan to its left or right; their
// place is refreshed every frame. SDL_mixer 2.6 has no pitch control, so a
// pitched voice plays a resampled copy of its clip (kept in a small cache).
class SdlMixerBackend : public AudioBackend {
  public:
    struct Options {
        int frequency = 44100;
        int channels = 32;        // voices that can sound at once
        int bufferFrames = 1024;  // about 23 ms at 44.1 kHz
    };

    // Opens the default sound device. Returns nothing, with the reason in
    // `whyNot`, when there is none.
    static std::unique_ptr<SdlMixerBackend> Open(std::string* whyNot);
    static std::unique_ptr<SdlMixerBackend> Open(const Options& options, std::string* whyNot);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    // Takes the clips to play; converts them to the device format at once, so
    // the first play of a sound does not stall a frame.
    void SetClips(ClipRegistry clips);
    const ClipRegistry& Clips() const { return m_clips; }

    void Play(const PlayRequest& request) override;
    void Stop(uint64_t sourceId) override;
    bool IsPlaying(uint64_t sourceId) const override;
    void SetVolume(uint64_t sourceId, float volume) override;
    float ClipLength(const std::string& clip) const override;
    void MoveSource(uint64_t sourceId, const glm::vec3& position) override;
    bool PrepareNextClip() override;
    std::vector<std::function<void()>> CacheJobs(const std::vector<std::string>& names) const override {
        return m_clips.CacheJobs(names);
    }
    void Render(World&) override;

    // What one mixer channel is doing; for tests and diagnostics.
    struct VoiceState {
        int channel;
        uint64_t sourceId;
        std::string clip;
        bool oneShot;
        bool loop;
        float gain;  // 0..1 as sent to the mixer
        float pan;   // -1 left .. 1 right
    };
    std::vector<VoiceState> Voices() const;
    int DeviceRate() const { return m_rate; }
    int DeviceChannels() const { return m_deviceChannels; }

  protected:
    void AudibilityChanged() override;
    void AwayChanged() override;

  private:
    struct PassKey {
        explicit PassKey() = default;
    };

  public:
    SdlMixerBackend(PassKey, int rate, int deviceChannels, int voices);

  private:
    struct Chunk;
    struct Voice {
        bool active = false;
        uint64_t sourceId = 0;
        uint64_t serial = 0;  // play order, for choosing a voice to cut
        std::string clip;
        const Chunk* chunk = nullptr;
        bool oneShot = false;
        bool loop = false;
        float volume = 1.0f;
        float spatialMix = 0.0f;
        glm::vec3 position{0.0f};
        float minDistance = 1.0f, maxDistance = 500.0f;
        int sentVolume = -1;  // what the mixer was last told
        int sentLeft = -1, sentRight = -1;
        float gain = 0.0f, pan = 0.0f;
    };

    const Chunk* ChunkFor(const std::string& clip, float pitch, bool loop);
    int ChooseChannel();
    void Apply(int channel, Voice& voice);
    bool Sounding(int channel) const;
    void WarnOnce(const std::string& clip);

    int m_rate;
    int m_deviceChannels;
    ClipRegistry m_clips;
    std::vector<std::string> m_toPrepare;                                        // the short clips, by name
    size_t m_prepared = 0;                                                       // of m_toPrepare
    std::map<std::string, std::unique_ptr<Chunk>, std::less<>> m_chunks;         // clip at its own pitch
    std::map<std::string, std::unique_ptr<Chunk>, std::less<>> m_pitchedChunks;  // "clip@cents"
    std::vector<Voice> m_voices;                                                 // one per mixer channel
    uint64_t m_nextSerial = 1;
    std::set<std::string, std::less<>> m_warned;
    std::unique_ptr<MasterLimiter> m_limiter;  // the audio thread's; its address is handed to the mixer
};

}  // namespace rv
