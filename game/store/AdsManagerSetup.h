#pragma once
#include "engine/runtime/World.h"

namespace game {

class AdsManager;

// Places the rewarded-video bridge on a new object of the loading scene, with
// the ad network this build has: the local stand-in, told by the launch
// settings "ads" (none, ready, skip, fail), "adVideoSeconds" and "adAppKey".
AdsManager& CreateAdsManager(rv::World& world);

}  // namespace game
