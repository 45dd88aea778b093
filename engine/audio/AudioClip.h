#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace rv {

// Decoded sound in memory: floating-point samples in [-1, 1], interleaved
// when there is more than one channel. Backends convert it to the device's
// own format when they first play it.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    float Seconds() const {
        return sampleRate > 0 ? static_cast<float>(Frames()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

}  // namespace rv
