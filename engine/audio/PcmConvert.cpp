/*
 * Walks the output frame by frame, maps each frame to a fractional position in the clip and blends
 * the two source frames around it. SampleOf picks or averages the channels, and ToInt16 scales the
 * blend to 16 bits. Unusable input gives an empty result, which callers must check for.
 */
#include "engine/audio/PcmConvert.h"

#include <algorithm>
#include <cmath>

namespace rv {

namespace {

float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

// One sample of the clip for a device channel; a damaged (non-finite) sample
// reads as silence so it cannot spread into its neighbours.
float SampleOf(const AudioClip& clip, size_t frame, int deviceChannel) {
    const int channels = clip.channels;
    if (channels == 1) return Finite(clip.samples[frame]);
    // Stereo (or more) to mono: the average; otherwise channel by channel.
    if (deviceChannel < 0) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
            sum += Finite(clip.samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)]);
        return sum / static_cast<float>(channels);
    }
    // The remainder reuses clip channels when the device has more: a stereo clip on four channels
    // is read as 0, 1, 0, 1.
    return Finite(
        clip.samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(deviceChannel % channels)]);
}

int16_t ToInt16(float v) {
    // Two huge finite samples can still overflow in the blend, and a NaN would pass through the
    // clamp into lround.
    if (!std::isfinite(v)) return 0;
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::vector<int16_t> ConvertToPcm16(const AudioClip& clip, float pitch, int deviceRate, int deviceChannels,
                                    bool loops) {
    const size_t frames = clip.Frames();
    if (frames == 0 || clip.sampleRate <= 0 || deviceRate <= 0 || deviceChannels <= 0) return {};
    if (!(pitch > 0.0f) || !std::isfinite(pitch)) pitch = 1.0f;
    // Source frames consumed per device frame.
    const double step = static_cast<double>(clip.sampleRate) * pitch / deviceRate;
    const auto outFrames = static_cast<size_t>(std::max(1.0, std::floor(static_cast<double>(frames) / step)));
    std::vector<int16_t> out(outFrames * static_cast<size_t>(deviceChannels));
    for (size_t f = 0; f < outFrames; ++f) {
        const double pos = static_cast<double>(f) * step;
        const size_t i0 = std::min(static_cast<size_t>(pos), frames - 1);
        size_t i1 = i0 + 1;
        // A 1000-frame clip at 22050 Hz on a 44100 Hz device has step 0.5 and gives 2000 frames;
        // the last sits at 999.5 and blends frame 999 with frame 0 if looping, else with itself.
        if (i1 >= frames) i1 = loops ? 0 : frames - 1;
        const float frac = static_cast<float>(pos - static_cast<double>(i0));
        for (int c = 0; c < deviceChannels; ++c) {
            const int from = deviceChannels == 1 && clip.channels > 1 ? -1 : c;
            const float a = SampleOf(clip, i0, from), b = SampleOf(clip, i1, from);
            out[f * static_cast<size_t>(deviceChannels) + static_cast<size_t>(c)] =
                ToInt16(a + (b - a) * frac);
        }
    }
    return out;
}

}  // namespace rv
