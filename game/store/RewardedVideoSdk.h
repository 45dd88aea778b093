#pragma once
#include <string>

namespace game {

// What the ad network reports with a reward.
struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

// Why a video could not be shown.
struct AdError {
    int code = 0;
    std::string description;
};

// The seven rewarded-video events an ad-mediation SDK raises.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;
    virtual void RewardedVideoAdOpenedEvent() = 0;
    virtual void RewardedVideoAdClosedEvent() = 0;
    virtual void RewardedVideoAvailabilityChangedEvent(bool available) = 0;
    virtual void RewardedVideoAdStartedEvent() = 0;
    virtual void RewardedVideoAdEndedEvent() = 0;
    virtual void RewardedVideoAdRewardedEvent(const AdPlacement& placement) = 0;
    virtual void RewardedVideoAdShowFailedEvent(const AdError& error) = 0;
};

// The part of an ad-mediation SDK the game uses. A real SDK plugs in behind
// this; the desktop game ships the local one (LocalRewardedVideoSdk).
//
// Events must reach the listener on the game's main thread. An SDK that
// reports on a thread of its own queues them and hands them over in Poll,
// which the bridge calls once per frame.
class RewardedVideoSdk {
public:
    virtual ~RewardedVideoSdk() = default;
    virtual void Init(const std::string& appKey) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void ShowRewardedVideo() = 0;
    // Null unsubscribes.
    virtual void SetListener(RewardedVideoListener* listener) = 0;
    virtual void Poll(float realDeltaSeconds) = 0;
};

}  // namespace game
