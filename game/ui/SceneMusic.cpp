/*
 * Creates a music object and starts its looping clip on the first frame. The music setting is read
 * just that once, so changing it later neither starts nor stops the clip from here.
 */
#include "game/ui/SceneMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/runtime/World.h"
#include "game/core/GameConfiguration.h"

namespace game {

SceneMusic& SceneMusic::Add(rv::World& world, std::string clip) {
    auto& music = world.CreateObject("Music").Add<SceneMusic>();
    music.clip = std::move(clip);
    return music;
}

void SceneMusic::OnFirstFrame() {
    if (GameConfiguration::GetGameIntegerGameValue(GameConfiguration::gameMusicKey) != 1) return;
    // Reuses an audio source already on the object and adds one otherwise.
    rv::AudioSource* source = Object().Get<rv::AudioSource>();
    if (!source) source = &Object().Add<rv::AudioSource>();
    source->clip = clip;
    source->loop = true;
    source->volume = volume;
    source->spatialMix = 0.0f;
    source->Play();
}

}  // namespace game
