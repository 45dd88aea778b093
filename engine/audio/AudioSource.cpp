#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/runtime/World.h"

namespace rv {

AudioBackend* AudioSource::Backend() const { return GetWorld().GetSubsystem<AudioBackend>(); }

void AudioSource::Play() {
    if (clip.empty()) return;
    if (auto* backend = Backend())
        backend->Play({Id(), Object().name, clip, volume, pitch, loop, false, spatialBlend, Object().Position()});
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    if (oneShotClip.empty()) return;
    if (auto* backend = Backend())
        backend->Play({Id(), Object().name, oneShotClip, volume * volumeScale, pitch, false, true, spatialBlend,
                       Object().Position()});
}

void AudioSource::Stop() {
    if (auto* backend = Backend()) backend->Stop(Id());
}

bool AudioSource::IsPlaying() const {
    auto* backend = Backend();
    return backend && backend->IsPlaying(Id());
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (auto* backend = Backend()) backend->SetVolume(Id(), v);
}

void AudioSource::PlayClipAtPoint(World& world, const std::string& clipName, const glm::vec3& position, float v) {
    if (auto* backend = world.GetSubsystem<AudioBackend>())
        backend->Play({0, "clip at point", clipName, v, 1.0f, false, true, 1.0f, position});
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisabled() { Stop(); }
void AudioSource::OnDestroyed() { Stop(); }

void AudioListener::OnEnabled() {
    if (auto* backend = GetWorld().GetSubsystem<AudioBackend>()) backend->ListenerEnabled(true);
}

void AudioListener::OnDisabled() {
    if (auto* backend = GetWorld().GetSubsystem<AudioBackend>()) backend->ListenerEnabled(false);
}

}  // namespace rv
