#pragma once
#include <cstdint>

namespace rv {

// The clock every component reads. Scaled time stands still at timeScale 0.
// The World advances it once per frame; nothing reads the wall clock directly.
// Times are kept in integer microseconds so long sessions never drift.
struct Time {
    float delta = 0.0f;      // scaled seconds of this frame
    float realDelta = 0.0f;  // unscaled seconds of this frame
    float timeScale = 1.0f;
    float physicsStep = 0.02f;  // fixed physics step, in scaled seconds
    int64_t frameCount = 0;
    int64_t scaledMicros = 0;
    int64_t realMicros = 0;
    int64_t sceneLoadMicros = 0;  // scaled time at which the active scene loaded

    double time() const { return static_cast<double>(scaledMicros) * 1e-6; }
    double realTime() const { return static_cast<double>(realMicros) * 1e-6; }
    float sinceSceneLoad() const { return static_cast<float>((scaledMicros - sceneLoadMicros) * 1e-6); }
};

inline int64_t SecondsToMicros(double seconds) {
    if (!(seconds > 0.0)) return 0;  // also catches NaN
    if (seconds > 9.0e12) return INT64_MAX / 4;
    return static_cast<int64_t>(seconds * 1e6 + 0.5);
}

}  // namespace rv
