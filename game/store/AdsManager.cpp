/*
 * Relays between the rewarded-video network and the code that asks for a video. OnCreated
 * registers the bridge for Instance, OnFirstFrame starts the network, and OnFrame polls it. Its
 * answers come back through the listener methods, which update the availability flag or run the
 * stored reward action.
 */
#include "game/store/AdsManager.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"

namespace game {

namespace {
rv::Ref<AdsManager>& Registered() {
    static rv::Ref<AdsManager> instance;
    return instance;
}
}  // namespace

AdsManager* AdsManager::Instance() {
    return Registered().Get();
}

void AdsManager::OnCreated() {
    Registered().Reset(this);
    Object().SurviveSceneLoads();
    // The call must be registered under its name before OnFirstFrame schedules it by that name.
    RegisterCall(DelayedCall::LoadScene, [this] { LoadScene(); });
    if (sdk) sdk->OnApplicationPause(false);
}

void AdsManager::OnFirstFrame() {
    InitializeAdNetwork();
    if (loadScene) CallLater(DelayedCall::LoadScene, 3.0f);
}

void AdsManager::InitializeAdNetwork() {
    if (!sdk) {
        rv::Log::Info("[AdsManager] No ad network in this build; rewarded videos are not available.");
        return;
    }
    if (appKey.empty()) rv::Log::Info("[AdsManager] No ad network key is set (setting 'adAppKey').");
    sdk->Init(appKey);
    sdk->SetListener(this);
}

void AdsManager::OnFrame() {
    if (sdk) sdk->Poll(GetTime().realDelta);
}

void AdsManager::ShowRewardedVideo(std::function<void()> action) {
    if (sdk) sdk->ShowRewardedVideo();
    success = std::move(action);
}

void AdsManager::LoadScene() {
    GetWorld().LoadScene(1);
}

void AdsManager::RewardedVideoAvailabilityChangedEvent(bool available) {
    rewardedAvailable = available;
}

void AdsManager::RewardedVideoAdRewardedEvent(const AdPlacement& /*placement*/) {
    // The action stays pending after it ran, until the next request replaces it.
    if (success) {
        // Running a copy keeps the function alive if the action itself requests another video and
        // so replaces the stored one.
        auto action = success;
        action();
    }
}

void AdsManager::RewardedVideoAdShowFailedEvent(const AdError& error) {
    rv::Log::Debug("[AdsManager] Rewarded video failed to show: " + error.description);
}

void AdsManager::OnApplicationPaused(bool paused) {
    if (sdk) sdk->OnApplicationPause(paused);
}

void AdsManager::OnDestroyed() {
    if (sdk) sdk->SetListener(nullptr);
    // A bridge clears the registration only if it is its own, so destroying an older one leaves a
    // newer one reachable.
    if (Registered().Get() == this) Registered().Reset();
}

}  // namespace game
