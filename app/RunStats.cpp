/*
 * Measures the main loop and writes the figures as one JSON object. LoopStarted must come first,
 * since it takes the starting points that FrameDone and Json subtract. FrameDone then belongs
 * after each frame, on the same thread as LoopStarted because it compares readings of that
 * thread's CPU time. Json changes nothing, so it can be asked for more than once.
 */
#include "app/RunStats.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/ProcessInfo.h"

namespace rv::app {

namespace {

// The values come in as a copy because nth_element reorders them.
double Percentile(std::vector<float> values, double fraction) {
    if (values.empty()) return 0.0;
    // With 10 values, 0.5 gives index 5, the sixth smallest, and 0.99 gives 9.9, cut to 9, the
    // largest. The min keeps a fraction of 1.0 from reaching past the end.
    const size_t index =
        std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

std::string Number(double v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// A missing value becomes JSON null, so a reader can tell it from a time of zero.
std::string Optional(const std::optional<double>& v) {
    return v ? Number(*v, 3) : "null";
}

}  // namespace

void RunStats::LoopStarted() {
    m_loopStart = Clock::now();
    m_loopStartSinceExec = SecondsSinceProcessStart();
    m_cpuAtLoopStart = ProcessCpuSeconds();
    m_mainCpuAtLastFrame = ThreadCpuSeconds();
}

void RunStats::FrameDone(Clock::duration work, bool drawn, bool idle) {
    // Has to come before the count goes up: a count of zero is what marks this frame as the first
    // drawn.
    if (drawn && m_framesDrawn == 0) m_firstDrawnSinceExec = SecondsSinceProcessStart();
    if (drawn) ++m_framesDrawn;
    if (idle) ++m_framesIdle;
    const float millis = std::chrono::duration<float, std::milli>(work).count();
    m_frameMillis.push_back(millis);
    const double mainCpu = ThreadCpuSeconds();
    // Measured from the previous FrameDone, or from LoopStarted for the first frame, so it also
    // holds what the thread did outside `work`.
    const double mainCpuMillis = (mainCpu - m_mainCpuAtLastFrame) * 1000.0;
    m_mainCpuAtLastFrame = mainCpu;
    // Now less `work` is about when the frame began. A 300 ms frame that ends 1.2 s into the loop
    // began at 0.9 s, so it stays out of the later figures.
    if (Clock::now() - work - m_loopStart >= std::chrono::seconds(1)) {
        m_longestLaterMillis = std::max(m_longestLaterMillis, static_cast<double>(millis));
        m_mostLaterMainCpuMillis = std::max(m_mostLaterMainCpuMillis, mainCpuMillis);
        if (millis > kHitchMillis) ++m_laterOverTwoFrames;
    }
}

std::string RunStats::Json() const {
    const double wall = std::chrono::duration<double>(Clock::now() - m_loopStart).count();
    const double cpu = ProcessCpuSeconds() - m_cpuAtLoopStart;
    const auto frames = static_cast<double>(m_frameMillis.size());
    const double maxMillis =
        m_frameMillis.empty() ? 0.0 : *std::max_element(m_frameMillis.begin(), m_frameMillis.end());
    std::string out = "{\"stats\":{";
    out += "\"firstFrameSeconds\":" + Optional(m_firstDrawnSinceExec);
    out += ",\"loopStartSeconds\":" + Optional(m_loopStartSinceExec);
    out += ",\"frames\":" + std::to_string(m_frameMillis.size());
    out += ",\"framesDrawn\":" + std::to_string(m_framesDrawn);
    out += ",\"framesSkippedIdle\":" + std::to_string(m_framesIdle);
    out += ",\"seconds\":" + Number(wall, 3);
    // Counts drawn frames alone, while framesPerSecond counts all: 600 frames in 10 s with 300
    // drawn give 30.0 here and 60.0 there.
    out += ",\"fps\":" + Number(wall > 0.0 ? static_cast<double>(m_framesDrawn) / wall : 0.0, 1);
    out += ",\"framesPerSecond\":" + Number(wall > 0.0 ? frames / wall : 0.0, 1);
    out += ",\"frameMsP50\":" + Number(Percentile(m_frameMillis, 0.5), 3);
    out += ",\"frameMsP99\":" + Number(Percentile(m_frameMillis, 0.99), 3);
    out += ",\"frameMsMax\":" + Number(maxMillis, 3);
    out += ",\"frameMsMaxAfterFirstSecond\":" + Number(m_longestLaterMillis, 3);
    out += ",\"hitchesAfterFirstSecond\":" + std::to_string(m_laterOverTwoFrames);
    out += ",\"mainCpuMsMaxAfterFirstSecond\":" + Number(m_mostLaterMainCpuMillis, 3);
    out += ",\"cpuSeconds\":" + Number(cpu, 3);
    out += ",\"cpuMsPerFrame\":" + Number(frames > 0 ? cpu * 1000.0 / frames : 0.0, 4);
    out += "}}";
    return out;
}

}  // namespace rv::app
