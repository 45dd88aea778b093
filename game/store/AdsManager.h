#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Component.h"
#include "game/store/RewardedVideoSdk.h"

namespace game {

// The rewarded-video bridge: starts the ad network, tracks whether a video is
// ready, shows one on request and runs the requester's reward action when the
// network reports the reward. One per run, on an object of the first scene
// that survives every scene load.
class AdsManager : public rv::Component, public RewardedVideoListener {
  public:
    // The operation it registers for a delayed call, by name.
    struct DelayedCall {
        static constexpr char LoadScene[] = "LoadScene";
    };

    // The live bridge, or null when none was created.
    static AdsManager* Instance();

    bool rewardedAvailable = false;
    std::function<void()> success;
    std::string appKey;      // the ad network's key for this application (a setting)
    bool loadScene = false;  // load build position 1 by itself, 3 s after start

    // The network. Set by the scene before the object is created; without one
    // the bridge never has a video.
    std::unique_ptr<RewardedVideoSdk> sdk;

    bool HasRewardedVideo() const { return rewardedAvailable; }
    void ShowRewardedVideo(std::function<void()> action);
    void InitializeAdNetwork();
    void LoadScene();

    void RewardedVideoAdOpenedEvent() override {}
    void RewardedVideoAdClosedEvent() override {}
    void RewardedVideoAvailabilityChangedEvent(bool available) override;
    void RewardedVideoAdStartedEvent() override {}
    void RewardedVideoAdEndedEvent() override {}
    void RewardedVideoAdRewardedEvent(const AdPlacement& placement) override;
    void RewardedVideoAdShowFailedEvent(const AdError& error) override;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnApplicationPaused(bool paused) override;
    void OnDestroyed() override;
};

}  // namespace game
