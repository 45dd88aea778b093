#include "game/scenes/InitialScene.h"

#include "engine/audio/AudioSource.h"
#include "game/core/GameConfiguration.h"
#include "game/store/AdsManagerSetup.h"
#include "game/ui/NamePrompt.h"

namespace game {

void BuildInitialScene(rv::World& world) {
    rv::SceneObject& config = world.CreateObject("GameConfiguration");
    // GameConfiguration takes its click from the first child, so it goes first.
    auto& click = config.CreateChild("ButtonClick").Add<rv::AudioSource>();
    click.clip = "sfx_ButtonClick";
    config.Add<GameConfiguration>();
    CreateAdsManager(world);
    BuildNamePrompt(world);
}

}  // namespace game
