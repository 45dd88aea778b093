#pragma once
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/runtime/Component.h"

namespace rv {

// A sound source on an object: one current clip (a new clip played cuts off
// the one before) plus one-shots layered over it. Silent when the world has
// no audio backend.
class AudioSource : public Component {
  public:
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnEnable = false;
    float spatialMix = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    void Play();
    void PlayLayered(const std::string& oneShotClip, float volumeScale = 1.0f);
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float v);

    // A one-off clip at a point in the world, as for a sound left behind.
    static void PlayAtPoint(World& world, const std::string& clipName, const glm::vec3& position,
                            float volume = 1.0f);

    void OnEnabled() override;
    void OnAfterFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    AudioBackend* Backend() const;
    PlayRequest Request(const std::string& clipName, float volumeScale, bool oneShot) const;
    bool m_positionedVoice = false;  // a positioned clip was started; its place follows the object
    uint64_t Id() const { return reinterpret_cast<uint64_t>(this); }
};

// The scene's ear. While no listener is enabled, nothing is heard.
class AudioListener : public Component {
  public:
    void OnEnabled() override;
    void OnAfterFrame() override;
    void OnDisabled() override;

  private:
    void TellPose(AudioBackend& backend) const;
};

}  // namespace rv
