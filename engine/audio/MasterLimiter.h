#pragma once
#include <cstddef>
#include <cstdint>

namespace rv {

// The last stage of the mix. Voices reach the mixer with headroom (each at
// kVoiceHeadroom of its volume) so their sum seldom saturates; the limiter
// gives the level back (makeup) and rides the gain down the instant a peak
// would pass the ceiling, easing it back up over the release. No sample
// ever leaves it at full scale.
class MasterLimiter {
  public:
    static constexpr float kVoiceHeadroom = 0.5f;

    struct Settings {
        float makeup = 1.6f;           // gain given back after the voices' headroom
        float ceiling = 0.89f;         // of full scale: about -1 dB
        float releaseSeconds = 0.15f;  // back to full gain after a peak
    };

    MasterLimiter() : MasterLimiter(Settings{}, 44100) {}
    MasterLimiter(Settings settings, int sampleRate);

    // Interleaved 16-bit samples, limited in place.
    void Process(int16_t* samples, size_t frames, int channels);
    // The gain applied to the last frame (1: no limiting).
    float Gain() const { return m_gain; }

  private:
    Settings m_settings;
    float m_releasePerFrame;  // share of the way back to full gain per frame
    float m_gain = 1.0f;
};

}  // namespace rv
