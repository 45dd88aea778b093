#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rv {

// Resamples a clip to the device's rate and channel count as signed 16-bit
// samples. Pitch above 1 plays faster and higher (and shorter), as a tape
// would. A looping clip interpolates across its end into its start, so the
// seam stays clean. Samples beyond [-1, 1] are clamped.
std::vector<int16_t> ConvertToPcm16(const AudioClip& clip, float pitch, int deviceRate, int deviceChannels,
                                    bool loops);

}  // namespace rv
