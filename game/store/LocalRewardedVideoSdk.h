#pragma once
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "game/store/RewardedVideoSdk.h"

namespace game {

// The ad network of a desktop build: no network at all. By default it never
// has a video, so every offer behaves as when no video is ready. For manual
// play and tests it can pretend (the launch setting "ads"):
//   none   no video is ever available (the default)
//   ready  a video is available; showing one plays it for `videoSeconds`
//          and earns the reward
//   skip   a video is available; the viewer closes it before the reward
//   fail   a video is available, but showing it fails
// Events are delivered from Poll, on the main thread, as a real SDK's are.
class LocalRewardedVideoSdk : public RewardedVideoSdk {
public:
    enum class Behaviour { none, ready, skip, fail };

    explicit LocalRewardedVideoSdk(Behaviour behaviour = Behaviour::none, float videoSeconds = 1.0f);

    // "none", "ready", "skip", "fail"; anything else gives none and `known` false.
    static Behaviour ParseBehaviour(std::string_view text, bool* known = nullptr);

    void Init(const std::string& appKey) override;
    void OnApplicationPause(bool paused) override { m_paused = paused; }
    void ShowRewardedVideo() override;
    void SetListener(RewardedVideoListener* listener) override { m_listener = listener; }
    void Poll(float realDeltaSeconds) override;

    bool IsInitialised() const { return m_initialised; }
    bool IsPaused() const { return m_paused; }
    const std::string& AppKey() const { return m_appKey; }
    int ShowRequests() const { return m_showRequests; }

private:
    struct Pending {
        float dueIn;  // seconds from the moment it was queued
        std::function<void(RewardedVideoListener&)> raise;
    };
    void Queue(float dueIn, std::function<void(RewardedVideoListener&)> raise);

    Behaviour m_behaviour;
    float m_videoSeconds;
    RewardedVideoListener* m_listener = nullptr;
    std::deque<Pending> m_pending;
    std::string m_appKey;
    bool m_initialised = false;
    bool m_paused = false;
    bool m_playing = false;
    int m_showRequests = 0;
};

}  // namespace game
