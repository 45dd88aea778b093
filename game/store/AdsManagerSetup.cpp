/*
 * Creates the AdsManager object and equips it from the launch settings. Settings that cannot be
 * used produce a warning and a default instead of stopping the launch. The bridge owns the network
 * object it is given here.
 */
#include "game/store/AdsManagerSetup.h"

#include <cstdlib>
#include <memory>

#include "engine/runtime/LaunchSettings.h"
#include "engine/runtime/Log.h"
#include "game/store/AdsManager.h"
#include "game/store/LocalRewardedVideoSdk.h"

namespace game {

AdsManager& CreateAdsManager(rv::World& world) {
    const std::string mode = rv::LaunchSettings::Read(world, "ads", "none");
    bool known = true;
    const auto behaviour = LocalRewardedVideoSdk::ParseBehaviour(mode, &known);
    if (!known)
        rv::Log::Warning("[AdsManager] Unknown setting ads=" + mode + "; use none, ready, skip or fail. Using none.");

    float seconds = 1.0f;
    const std::string secondsText = rv::LaunchSettings::Read(world, "adVideoSeconds");
    if (!secondsText.empty()) {
        char* end = nullptr;
        const float parsed = std::strtof(secondsText.c_str(), &end);
        // The whole text must be a number from 0 up to, but not including, 3600. "2.5" passes;
        // "2s" fails because parsing stops at the "s". NaN fails as well, since its comparisons
        // are false.
        if (end && *end == '\0' && parsed >= 0.0f && parsed < 3600.0f)
            seconds = parsed;
        else
            rv::Log::Warning("[AdsManager] Setting adVideoSeconds=" + secondsText +
                             " is not a number of seconds; using 1.");
    }

    rv::SceneObject& object = world.CreateObject("AdsManager");
    // The object is filled inside a batch so the bridge has its network before
    // its creation step runs.
    world.BeginBatch();
    auto& ads = object.Add<AdsManager>();
    ads.appKey = rv::LaunchSettings::Read(world, "adAppKey");
    ads.sdk = std::make_unique<LocalRewardedVideoSdk>(behaviour, seconds);
    world.EndBatch();
    return ads;
}

}  // namespace game
