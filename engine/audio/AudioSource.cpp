/*
 * Turns a component's settings into requests to the world's audio backend and keeps the backend
 * told where sources and listeners are. Sources are known there by Id(), which Play, Stop,
 * SetVolume and MoveSource share. After each frame a source sends its position only if a
 * positioned clip was started, while a listener sends its pose every time.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/runtime/World.h"

namespace rv {

AudioBackend* AudioSource::Backend() const {
    return GetWorld().GetSubsystem<AudioBackend>();
}

// Copies the settings as they are now, so later edits to the fields do not reach a request already
// sent. The scale multiplies the source's volume: 0.5 with a scale of 0.5 asks for 0.25.
PlayRequest AudioSource::Request(const std::string& clipName, float volumeScale, bool oneShot) const {
    return {.sourceId = Id(),
            .sourceName = Object().name,
            .clip = clipName,
            .volume = volume * volumeScale,
            .pitch = pitch,
            .loop = oneShot ? false : loop,
            .oneShot = oneShot,
            .spatialMix = spatialMix,
            .position = Object().Position(),
            .minDistance = minDistance,
            .maxDistance = maxDistance};
}

void AudioSource::Play() {
    if (clip.empty()) return;
    if (auto* backend = Backend()) {
        backend->Play(Request(clip, 1.0f, false));
        // The new clip replaces the old one, so the flag is set afresh here; PlayLayered can only
        // turn it on, since the clip underneath may still need its position followed.
        m_positionedVoice = spatialMix > 0.0f;
    }
}

void AudioSource::PlayLayered(const std::string& oneShotClip, float volumeScale) {
    if (oneShotClip.empty()) return;
    if (auto* backend = Backend()) {
        backend->Play(Request(oneShotClip, volumeScale, true));
        m_positionedVoice = m_positionedVoice || spatialMix > 0.0f;
    }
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

// With source id 0 there is nothing to stop or move the sound by later; it stays at the given
// position.
void AudioSource::PlayAtPoint(World& world, const std::string& clipName, const glm::vec3& position, float v) {
    if (auto* backend = world.GetSubsystem<AudioBackend>())
        backend->Play({.sourceId = 0,
                       .sourceName = "clip at point",
                       .clip = clipName,
                       .volume = v,
                       .oneShot = true,
                       .spatialMix = 1.0f,
                       .position = position});
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::OnAfterFrame() {
    if (!m_positionedVoice) return;
    if (auto* backend = Backend()) backend->MoveSource(Id(), Object().Position());
}

void AudioSource::OnDisabled() {
    Stop();
    m_positionedVoice = false;
}

// The id is this component's address, which a later component may be given, so no voice may be
// left under it.
void AudioSource::OnDestroyed() {
    Stop();
}

void AudioListener::TellPose(AudioBackend& backend) const {
    backend.SetListenerPose(Object().Position(), Object().Right());
}

void AudioListener::OnEnabled() {
    if (auto* backend = GetWorld().GetSubsystem<AudioBackend>()) {
        // The pose goes first, so a backend that reacts to becoming audible already has this
        // listener's place.
        TellPose(*backend);
        backend->ListenerEnabled(true);
    }
}

void AudioListener::OnAfterFrame() {
    if (auto* backend = GetWorld().GetSubsystem<AudioBackend>()) TellPose(*backend);
}

void AudioListener::OnDisabled() {
    // The backend counts enabled listeners, so each enable needs exactly one matching disable.
    if (auto* backend = GetWorld().GetSubsystem<AudioBackend>()) backend->ListenerEnabled(false);
}

}  // namespace rv
