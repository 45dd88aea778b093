#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/audio/PcmConvert.h"
#include "engine/platform/AlsaQuiet.h"
#include "engine/runtime/Log.h"

namespace rv {

namespace {

constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4.0f;
constexpr size_t kPitchedCacheLimit = 48;
constexpr Uint8 kCentre = 255;  // both sides full: no panning effect registered

// Inverse-distance fall-off from minDistance, faded to silence over the last
// fifth of the way to maxDistance so a voice never cuts off audibly.
float Attenuation(float distance, float minDistance, float maxDistance) {
    minDistance = std::max(minDistance, 0.01f);
    maxDistance = std::max(maxDistance, minDistance);
    if (distance <= minDistance) return 1.0f;
    // Equal distances end here or one line up, so the fade below never divides by zero.
    if (distance >= maxDistance) return 0.0f;
    const float rolloff = minDistance / distance;
    const float fadeStart = minDistance + 0.8f * (maxDistance - minDistance);
    if (distance <= fadeStart) return rolloff;
    // With minDistance 1 and maxDistance 11 the fade starts at 9; at distance 10 the fall-off of
    // 0.1 is halved to 0.05.
    return rolloff * (maxDistance - distance) / (maxDistance - fadeStart);
}

// The master bus: runs on SDL's audio thread, after every channel is mixed.
void LimitMix(void* limiter, Uint8* stream, int bytes) {
    if (!limiter || !stream || bytes <= 0) return;
    auto& l = *static_cast<MasterLimiter*>(limiter);
    int channels = 2;
    int rate = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    channels = std::max(channels, 1);
    const size_t samples = static_cast<size_t>(bytes) / sizeof(int16_t);
    // The cast holds because Open accepts no format but 16-bit native samples. A stereo buffer of
    // 4096 bytes is 2048 samples, or 1024 frames.
    l.Process(reinterpret_cast<int16_t*>(stream), samples / static_cast<size_t>(channels), channels);
}

}  // namespace

// Keeps converted samples and the mixer's view of them together. The mixer plays straight from
// pcm, so the vector must not change or go away while the chunk exists; a copy would free the same
// chunk twice, hence no copying.
struct SdlMixerBackend::Chunk {
    std::vector<int16_t> pcm;
    Mix_Chunk* chunk = nullptr;
    explicit Chunk(std::vector<int16_t> samples) : pcm(std::move(samples)) {
        chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()),
                                  static_cast<Uint32>(pcm.size() * sizeof(int16_t)));
    }
    ~Chunk() {
        // A quick-loaded chunk does not own `pcm`; freeing it also halts any
        // channel still playing it.
        if (chunk) Mix_FreeChunk(chunk);
    }
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;
};

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string* whyNot) {
    return Open(Options{}, whyNot);
}

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(const Options& options, std::string* whyNot) {
    auto fail = [&](const std::string& why) {
        if (whyNot) *whyNot = why;
        return nullptr;
    };
    // The sound library's own complaints (no card, no config) are ours to
    // report, in one line, not its to print.
    SilenceAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("SDL audio: ") + SDL_GetError());
    // No format changes allowed: SDL converts to the hardware, and every chunk
    // can be made once in this one format.
    if (Mix_OpenAudioDevice(options.frequency, AUDIO_S16SYS, 2, options.bufferFrames, nullptr, 0) != 0) {
        // The error text is taken before the subsystem shuts down, which could replace it.
        const std::string why = std::string("SDL_mixer: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || channels < 1) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("SDL_mixer opened the device in an unexpected format");
    }
    // The mixer answers with the number of channels it really has, and m_voices is sized from that
    // answer rather than from the request.
    const int voices = Mix_AllocateChannels(std::max(options.channels, 1));
    return std::make_unique<SdlMixerBackend>(PassKey{}, rate, channels, voices);
}

// PassKey is private, so outside code cannot name it and has to go through Open, yet make_unique
// can still call this public constructor. The limiter lives on the heap because the audio thread
// holds its bare address.
SdlMixerBackend::SdlMixerBackend(PassKey, int rate, int deviceChannels, int voices)
    : m_rate(rate),
      m_deviceChannels(deviceChannels),
      m_voices(static_cast<size_t>(std::max(voices, 1))),
      m_limiter(std::make_unique<MasterLimiter>(MasterLimiter::Settings{}, rate)) {
    Mix_SetPostMix(LimitMix, m_limiter.get());
}

// The order matters: the audio thread lets go of the limiter first, then channels stop, then
// chunks are freed while the mixer is still open, and the device closes last.
SdlMixerBackend::~SdlMixerBackend() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    m_pitchedChunks.clear();
    m_chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::SetClips(ClipRegistry clips) {
    Mix_HaltChannel(-1);
    for (Voice& v : m_voices) v = Voice{};
    m_pitchedChunks.clear();
    m_chunks.clear();
    // Chunks are made when a clip is first played (see ChunkFor), or ahead
    // of it by PrepareNextClip.
    m_clips = std::move(clips);
    // Music and other long clips start with their scene, which waits for them
    // anyway; the short ones are what a fight plays first at any moment.
    constexpr float kLongestPrepared = 5.0f;
    m_toPrepare.clear();
    m_prepared = 0;
    for (std::string& name : m_clips.Names())
        if (m_clips.Seconds(name) <= kLongestPrepared) m_toPrepare.push_back(std::move(name));
}

bool SdlMixerBackend::PrepareNextClip() {
    while (m_prepared < m_toPrepare.size()) {
        const std::string& name = m_toPrepare[m_prepared++];
        if (m_chunks.count(name)) continue;
        ChunkFor(name, 1.0f, false);
        return true;
    }
    return false;
}

const SdlMixerBackend::Chunk* SdlMixerBackend::ChunkFor(const std::string& clip, float pitch, bool loop) {
    if (!(pitch > 0.0f) || !std::isfinite(pitch)) pitch = 1.0f;
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    const int percent = static_cast<int>(std::lround(pitch * 100.0f));
    if (percent == 100) {
        if (auto it = m_chunks.find(clip); it != m_chunks.end()) return it->second.get();
        const AudioClip* source = m_clips.Find(clip);
        if (!source) return nullptr;
        auto pcm = ConvertToPcm16(*source, 1.0f, m_rate, m_deviceChannels, false);
        if (pcm.empty()) return nullptr;
        auto chunk = std::make_unique<Chunk>(std::move(pcm));
        if (!chunk->chunk) return nullptr;
        // The chunk is the copy that plays; a pitched one is made from the cache.
        m_clips.Release(clip);
        return m_chunks.emplace(clip, std::move(chunk)).first->second.get();
    }
    const std::string key = clip + "@" + std::to_string(percent);
    if (auto it = m_pitchedChunks.find(key); it != m_pitchedChunks.end()) return it->second.get();
    const AudioClip* source = m_clips.Find(clip);
    if (!source) return nullptr;
    if (m_pitchedChunks.size() >= kPitchedCacheLimit) {
        // Drop the copies nobody is playing.
        std::erase_if(m_pitchedChunks, [&](const auto& entry) {
            for (size_t ch = 0; ch < m_voices.size(); ++ch)
                if (m_voices[ch].chunk == entry.second.get() && Sounding(static_cast<int>(ch))) return false;
            return true;
        });
    }
    auto pcm = ConvertToPcm16(*source, static_cast<float>(percent) / 100.0f, m_rate, m_deviceChannels, loop);
    if (pcm.empty()) return nullptr;
    auto chunk = std::make_unique<Chunk>(std::move(pcm));
    if (!chunk->chunk) return nullptr;
    return m_pitchedChunks.emplace(key, std::move(chunk)).first->second.get();
}

// Asks the mixer itself, because a clip that ends on its own leaves the voice's active flag set
// until Render clears it.
bool SdlMixerBackend::Sounding(int channel) const {
    return Mix_Playing(channel) != 0;
}

int SdlMixerBackend::ChooseChannel() {
    const int count = static_cast<int>(m_voices.size());
    for (int ch = 0; ch < count; ++ch)
        if (!Sounding(ch)) return ch;
    // Every channel is busy: cut the oldest one-shot, else the oldest clip
    // that ends by itself, else the oldest of all.
    auto oldest = [&](auto&& eligible) {
        int best = -1;
        // The lowest serial is the oldest. With a loop at serial 7 and one-shots at 9 and 12, the
        // one-shot at 9 is cut although the loop is older.
        for (int ch = 0; ch < count; ++ch)
            if (eligible(m_voices[ch]) && (best < 0 || m_voices[ch].serial < m_voices[best].serial))
                best = ch;
        return best;
    };
    int ch = oldest([](const Voice& v) { return v.oneShot; });
    if (ch < 0) ch = oldest([](const Voice& v) { return !v.loop; });
    if (ch < 0) ch = oldest([](const Voice&) { return true; });
    return ch;
}

// Turns a voice's volume, position and the listener's place into mixer volume and panning, sending
// only values that differ from the last ones sent. Code that halts a channel must therefore also
// reset the remembered panning.
void SdlMixerBackend::Apply(int channel, Voice& voice) {
    float gain = voice.volume;
    float pan = 0.0f;
    if (voice.spatialMix > 0.0f) {
        const float blend = std::min(voice.spatialMix, 1.0f);
        const glm::vec3 toSource = voice.position - ListenerPosition();
        const float distance = glm::length(toSource);
        const float attenuation = Attenuation(distance, voice.minDistance, voice.maxDistance);
        // The blend moves between flat and full fall-off: an attenuation of 0.5 at blend 0.5
        // leaves a factor of 0.75.
        gain *= 1.0f + (attenuation - 1.0f) * blend;
        // A source on top of the listener has no direction; it stays centred instead of dividing
        // by almost zero.
        if (distance > 1e-3f)
            pan = std::clamp(glm::dot(toSource / distance, ListenerRight()), -1.0f, 1.0f) * blend;
    }
    // An inaudible voice is silenced, not halted, so it keeps its place in the clip. A non-finite
    // gain has to go before the clamp, which would let NaN through.
    if (!IsAudible() || !std::isfinite(gain)) gain = 0.0f;
    voice.gain = std::clamp(gain, 0.0f, 1.0f);
    voice.pan = pan;

    // Each voice keeps headroom; the master limiter gives the level back.
    const int volume =
        static_cast<int>(std::lround(voice.gain * MasterLimiter::kVoiceHeadroom * MIX_MAX_VOLUME));
    if (volume != voice.sentVolume) {
        Mix_Volume(channel, volume);
        voice.sentVolume = volume;
    }
    if (m_deviceChannels < 2) return;
    // Constant-power pan, scaled so the centre keeps both sides at full.
    const float angle = (pan + 1.0f) * 0.25f * 3.14159265f;
    const auto side = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v * 1.41421356f, 0.0f, 1.0f) * 255.0f));
    };
    // Pan 0 gives 255 on both sides; pan 0.5 gives 138 left and 255 right; pan 1 gives 0 and 255.
    const int left = side(std::cos(angle)), right = side(std::sin(angle));
    if (left != voice.sentLeft || right != voice.sentRight) {
        Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
        voice.sentLeft = left;
        voice.sentRight = right;
    }
}

void SdlMixerBackend::WarnOnce(const std::string& clip) {
    if (m_warned.insert(clip).second)
        Log::Warning("No sound named '" + clip + "': add assets/sounds/" + clip + ".wav or use a stock name");
}

void SdlMixerBackend::Play(const PlayRequest& request) {
    const Chunk* chunk = ChunkFor(request.clip, request.pitch, request.loop);
    if (!chunk) {
        WarnOnce(request.clip);
        return;
    }
    const bool replacesCurrent = !request.oneShot && request.sourceId != 0;
    if (replacesCurrent) Stop(request.sourceId);
    const int ch = ChooseChannel();
    if (ch < 0) return;
    if (Sounding(ch)) Mix_HaltChannel(ch);

    Voice& v = m_voices[static_cast<size_t>(ch)];
    const int sentVolume = v.sentVolume;
    v = Voice{};
    v.active = true;
    v.sourceId = request.sourceId;
    v.serial = m_nextSerial++;
    v.clip = request.clip;
    v.chunk = chunk;
    v.oneShot = !replacesCurrent;
    v.loop = request.loop && !request.oneShot;
    v.volume = std::max(request.volume, 0.0f);
    v.spatialMix = std::clamp(request.spatialMix, 0.0f, 1.0f);
    v.position = request.position;
    v.minDistance = request.minDistance;
    v.maxDistance = request.maxDistance;
    v.sentVolume = sentVolume;           // channel volume survives a halt
    v.sentLeft = v.sentRight = kCentre;  // a halt or end removes the panning effect
    Apply(ch, v);
    if (Mix_PlayChannel(ch, chunk->chunk, v.loop ? -1 : 0) < 0) {
        v.active = false;
        if (m_warned.insert("play:" + request.clip).second)
            Log::Warning("SDL_mixer could not play '" + request.clip + "': " + Mix_GetError());
    } else if (IsAway()) {
        Mix_Pause(ch);  // starts with the others when the application is back
    }
}

// Ends the source's main clip; its one-shots ring out. The remembered volume stays, as the channel
// keeps it through a halt.
void SdlMixerBackend::Stop(uint64_t sourceId) {
    for (size_t ch = 0; ch < m_voices.size(); ++ch) {
        Voice& v = m_voices[ch];
        if (!v.active || v.oneShot || v.sourceId != sourceId) continue;
        Mix_HaltChannel(static_cast<int>(ch));
        v.active = false;
        v.sentLeft = v.sentRight = kCentre;
    }
}

bool SdlMixerBackend::IsPlaying(uint64_t sourceId) const {
    for (size_t ch = 0; ch < m_voices.size(); ++ch) {
        const Voice& v = m_voices[ch];
        if (v.active && !v.oneShot && v.sourceId == sourceId && Sounding(static_cast<int>(ch))) return true;
    }
    return false;
}

// Unlike Stop, this reaches the source's one-shots too. Source 0 is left out because unrelated
// sounds may share it.
void SdlMixerBackend::SetVolume(uint64_t sourceId, float volume) {
    for (size_t ch = 0; ch < m_voices.size(); ++ch) {
        Voice& v = m_voices[ch];
        if (!v.active || v.sourceId != sourceId || sourceId == 0) continue;
        v.volume = std::max(volume, 0.0f);
        Apply(static_cast<int>(ch), v);
    }
}

float SdlMixerBackend::ClipLength(const std::string& clip) const {
    return m_clips.Seconds(clip);
}

// Only stores the new place; the next Render turns it into level and pan.
void SdlMixerBackend::MoveSource(uint64_t sourceId, const glm::vec3& position) {
    if (sourceId == 0) return;
    for (Voice& v : m_voices)
        if (v.active && v.sourceId == sourceId && v.spatialMix > 0.0f) v.position = position;
}

void SdlMixerBackend::Render(World&) {
    // One short clip a frame is made ahead of its first play, loading screen
    // or not: a run that starts in a mission never shows one.
    PrepareNextClip();
    for (size_t ch = 0; ch < m_voices.size(); ++ch) {
        Voice& v = m_voices[ch];
        if (!v.active) continue;
        if (!Sounding(static_cast<int>(ch))) {
            v.active = false;
            v.sentLeft = v.sentRight = kCentre;
            continue;
        }
        if (v.spatialMix > 0.0f) Apply(static_cast<int>(ch), v);
    }
}

void SdlMixerBackend::AudibilityChanged() {
    // Takes in the unpositioned voices as well, which Render would not update.
    for (size_t ch = 0; ch < m_voices.size(); ++ch)
        if (m_voices[ch].active) Apply(static_cast<int>(ch), m_voices[ch]);
}

void SdlMixerBackend::AwayChanged() {
    // A paused channel still counts as playing, so its voice is kept.
    if (IsAway())
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

std::vector<SdlMixerBackend::VoiceState> SdlMixerBackend::Voices() const {
    std::vector<VoiceState> out;
    for (size_t ch = 0; ch < m_voices.size(); ++ch) {
        const Voice& v = m_voices[ch];
        // Voices silenced by Apply are still listed, with gain 0, as long as their channel runs.
        if (v.active && Sounding(static_cast<int>(ch)))
            out.push_back({static_cast<int>(ch), v.sourceId, v.clip, v.oneShot, v.loop, v.gain, v.pan});
    }
    return out;
}

}  // namespace rv
