/*
 * Creates a temporary object holding an audio source, starts the clip on it and schedules the
 * object's removal.
 */
#include "game/character/Effects.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/World.h"

namespace game {

void PlayClipDetached(rv::World& world, const std::string& clip, const glm::vec3& position,
                      const ClipSettings& settings) {
    if (clip.empty()) return;
    rv::SceneObject& holder = world.CreateObject("One-shot " + clip);
    holder.SetPosition(position);
    rv::AudioSource& source = holder.Add<rv::AudioSource>();
    // The settings go in before Play, so the sound starts with them.
    source.clip = clip;
    source.volume = settings.volume;
    source.spatialMix = settings.spatialMix;
    source.pitch = settings.pitch;
    source.minDistance = settings.minDistance;
    source.maxDistance = settings.maxDistance;
    source.Play();
    float length = 0.0f;
    if (const rv::AudioBackend* backend = world.GetSubsystem<rv::AudioBackend>())
        length = backend->ClipLength(clip);
    // A 2 s clip keeps its object for 2.1 s. Without an audio backend length stays 0, and the
    // half-second minimum applies.
    holder.Destroy(std::max(0.5f, length + 0.1f));
}

}  // namespace game
