/*
 * Finds the loudest channel of each frame, turns that peak into one gain shared by all channels,
 * and carries the gain over to the next frame and the next call, so blocks must arrive in playing
 * order.
 */
#include "engine/audio/MasterLimiter.h"

#include <algorithm>
#include <cmath>

namespace rv {

MasterLimiter::MasterLimiter(Settings settings, int sampleRate) : m_settings(settings) {
    const float frames =
        std::max(1.0f, settings.releaseSeconds * static_cast<float>(std::max(sampleRate, 1)));
    // About 99 % of the way back over the release time.
    m_releasePerFrame = 1.0f - std::exp(-4.6f / frames);
}

void MasterLimiter::Process(int16_t* samples, size_t frames, int channels) {
    if (!samples || channels < 1) return;
    const float ceiling = m_settings.ceiling * 32767.0f;
    const auto count = static_cast<size_t>(channels);
    for (size_t f = 0; f < frames; ++f) {
        int16_t* frame = samples + f * count;
        float peak = 0.0f;
        for (size_t c = 0; c < count; ++c) peak = std::max(peak, std::abs(static_cast<float>(frame[c])));
        peak *= m_settings.makeup;
        // With makeup 1.6 and ceiling 0.89, a peak of 20000 becomes 32000 against a ceiling of
        // about 29163, so the wanted gain is about 0.911.
        const float wanted = peak > ceiling ? ceiling / peak : 1.0f;
        // Down at once (nothing passes the ceiling), up slowly (no pumping).
        m_gain = wanted < m_gain ? wanted : m_gain + (wanted - m_gain) * m_releasePerFrame;
        const float g = m_settings.makeup * m_gain;
        for (size_t c = 0; c < count; ++c) {
            // The gain stays at or below the wanted one, so the clamp only trims float rounding.
            const float v = std::clamp(static_cast<float>(frame[c]) * g, -ceiling, ceiling);
            frame[c] = static_cast<int16_t>(std::lround(v));
        }
    }
}

}  // namespace rv
