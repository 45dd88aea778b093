/*
 * Gathers timing and processor figures while the frame loop runs and prints them as one line of
 * JSON. LoopStarted must come first, because it takes the wall-clock and processor readings that
 * Json later subtracts. FrameDone then adds one entry per frame, and Json works out rates and
 * percentiles from those entries at the moment it is called. Times since exec come from the kernel
 * and stay empty when unreadable, which Json writes as null.
 */
#include "app/RunStats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

namespace rv::app {

namespace {

double CpuSeconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    // User and system time are added, over all threads of the process, so the figure can grow
    // faster than wall time.
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Takes its own copy because nth_element reorders the values. With 4 values, fraction 0.5 gives
// index 2, the third smallest, and 0.99 gives 3.96, cut to index 3, the largest. The min keeps a
// fraction of 1 inside the list.
double Percentile(std::vector<float> values, double fraction) {
    if (values.empty()) return 0.0;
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

std::string Optional(const std::optional<double>& v) {
    return v ? Number(*v, 3) : "null";
}

}  // namespace

std::optional<double> RunStats::SecondsSinceExec() {
    // Field 22 of /proc/self/stat is the start in clock ticks since boot;
    // the name in field 2 may hold spaces, so count from its closing ')'.
    std::ifstream file("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    // Skipping the ')' and the space after it makes field 3 the first one read, which is why the
    // loop counts from 3.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22) startTicks = std::stoull(field);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    // CLOCK_BOOTTIME goes on counting during suspend, as the kernel's start time does; at 100
    // ticks a second, 12345 ticks means 123.45 seconds after boot.
    if (startTicks == 0 || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return std::nullopt;
    const double sinceBoot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    return std::max(0.0, sinceBoot - static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond));
}

void RunStats::LoopStarted() {
    m_loopStart = Clock::now();
    m_loopStartSinceExec = SecondsSinceExec();
    m_cpuAtLoopStart = CpuSeconds();
}

void RunStats::FrameDone(Clock::duration work, bool drawn, bool idle) {
    // Must run before the counter goes up, or the first drawn frame would never be recognised.
    if (drawn && m_framesDrawn == 0) m_firstDrawnSinceExec = SecondsSinceExec();
    if (drawn) ++m_framesDrawn;
    if (idle) ++m_framesIdle;
    m_frameMillis.push_back(std::chrono::duration<float, std::milli>(work).count());
}

std::string RunStats::Json() const {
    const double wall = std::chrono::duration<double>(Clock::now() - m_loopStart).count();
    const double cpu = CpuSeconds() - m_cpuAtLoopStart;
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
    // This rate counts drawn frames only, while framesPerSecond below counts every frame recorded.
    out += ",\"fps\":" + Number(wall > 0.0 ? static_cast<double>(m_framesDrawn) / wall : 0.0, 1);
    out += ",\"framesPerSecond\":" + Number(wall > 0.0 ? frames / wall : 0.0, 1);
    out += ",\"frameMsP50\":" + Number(Percentile(m_frameMillis, 0.5), 3);
    out += ",\"frameMsP99\":" + Number(Percentile(m_frameMillis, 0.99), 3);
    out += ",\"frameMsMax\":" + Number(maxMillis, 3);
    out += ",\"cpuSeconds\":" + Number(cpu, 3);
    out += ",\"cpuMsPerFrame\":" + Number(frames > 0 ? cpu * 1000.0 / frames : 0.0, 4);
    out += "}}";
    return out;
}

}  // namespace rv::app
