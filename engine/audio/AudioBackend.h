#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/runtime/Subsystem.h"

namespace rv {

// What a source asks the device to play.
struct PlayRequest {
    uint64_t sourceId = 0;   // 0 for a fire-and-forget clip at a point
    std::string sourceName;  // the source's object, for logs and tests
    std::string clip;        // clip name, resolved by the backend ("sfx_Coins")
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;     // layered over what the source plays, not replacing it
    float spatialMix = 0.0f;  // 0: flat, 1: positioned
    glm::vec3 position{0.0f};
    float minDistance = 1.0f;    // full volume up to here
    float maxDistance = 500.0f;  // silent from here on
};

// The sound device behind every AudioSource. Backends: the null one below
// (headless runs and tests, records what played) and the SDL_mixer one.
class AudioBackend : public Subsystem {
  public:
    virtual void Play(const PlayRequest& request) = 0;
    virtual void Stop(uint64_t sourceId) = 0;
    virtual bool IsPlaying(uint64_t sourceId) const = 0;
    virtual void SetVolume(uint64_t sourceId, float volume) = 0;
    // Clip length in seconds, or 0 when the clip is unknown.
    virtual float ClipLength(const std::string& clip) const = 0;
    // A positioned source moved while playing.
    virtual void MoveSource(uint64_t /*sourceId*/, const glm::vec3& /*position*/) {}
    // Makes one more short clip ready to play at its own pitch (made, or
    // read from the cache), so that its first play costs a frame nothing. A
    // loading screen calls it while it waits. False once every one is ready.
    virtual bool PrepareNextClip() { return false; }
    // Work for another thread that makes the named sounds into the cache of
    // earlier runs ahead of their first play (ClipRegistry::CacheJobs);
    // none from a backend that makes no sound.
    virtual std::vector<std::function<void()>> CacheJobs(const std::vector<std::string>& /*names*/) const {
        return {};
    }

    // Sound is heard only while at least one listener is enabled.
    void ListenerEnabled(bool enabled) {
        const bool was = IsAudible();
        m_enabledListeners += enabled ? 1 : -1;
        if (was != IsAudible()) AudibilityChanged();
    }
    bool IsAudible() const { return m_enabledListeners > 0; }

    // Where the ear is, for positioned sources: its place and its right-hand side.
    void SetListenerPose(const glm::vec3& position, const glm::vec3& right) {
        m_listenerPosition = position;
        m_listenerRight = right;
    }
    const glm::vec3& ListenerPosition() const { return m_listenerPosition; }
    const glm::vec3& ListenerRight() const { return m_listenerRight; }

    // Nothing sounds while the application is away; what played goes on
    // where it stopped when it comes back.
    void ApplicationPaused(World&, bool paused) override {
        if (paused == m_away) return;
        m_away = paused;
        AwayChanged();
    }
    bool IsAway() const { return m_away; }

  protected:
    virtual void AudibilityChanged() {}
    virtual void AwayChanged() {}

  private:
    int m_enabledListeners = 0;
    bool m_away = false;
    glm::vec3 m_listenerPosition{0.0f};
    glm::vec3 m_listenerRight{1.0f, 0.0f, 0.0f};
};

// Plays nothing; remembers every request with whether it would have been heard.
class NullAudioBackend : public AudioBackend {
  public:
    struct Played {
        PlayRequest request;
        bool audible;
        double time;  // real seconds since the world started
    };

    explicit NullAudioBackend(const class World* world = nullptr) : m_world(world) {}

    void Play(const PlayRequest& request) override;
    void Stop(uint64_t sourceId) override;
    bool IsPlaying(uint64_t sourceId) const override;
    void SetVolume(uint64_t, float) override {}
    float ClipLength(const std::string& clip) const override;
    void SetClipLength(const std::string& clip, float seconds);

    const std::vector<Played>& History() const { return m_history; }
    int CountPlays(const std::string& clip, bool audibleOnly = false) const;
    void ClearHistory() { m_history.clear(); }

  private:
    double Now() const;
    const World* m_world;
    std::vector<Played> m_history;
    struct Voice {
        uint64_t sourceId;
        double endsAt;  // negative: loops until stopped
    };
    std::vector<Voice> m_voices;
    std::vector<std::pair<std::string, float>> m_lengths;
};

}  // namespace rv
