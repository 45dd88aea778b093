/*
 * Prints log lines to stderr and hands them to the registered sinks, all through one process-wide
 * state. The level filters the console alone; sinks get the lines below it too. LogCapture is
 * itself such a sink, and keeps the console down to errors while it lives.
 */
#include "engine/runtime/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace rv {
namespace {

// Lines come from helper threads too (the maps' checks, pictures made
// while the window opens), so the sink list is guarded.
struct LogState {
    // Atomic, so Write can read it without taking the mutex.
    std::atomic<LogLevel> console = LogLevel::Info;
    std::mutex mutex;
    int nextId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
    // Made at the first call, which C++ guards between threads, so logging works during static
    // initialisation too.
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    if (level >= state.console) {
        // The length is passed along because a string_view need not end in a null byte.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
    // A sink may remove itself while we call it; iterate over a copy.
    std::vector<std::pair<int, Log::Sink>> sinks;
    {
        // The lock covers the copy alone: the mutex is not recursive, so a sink that logs or calls
        // RemoveSink would deadlock if it were still held.
        const std::lock_guard lock(state.mutex);
        sinks = state.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, message);
}

void Log::SetConsoleLevel(LogLevel level) {
    State().console = level;
}
LogLevel Log::ConsoleLevel() {
    return State().console;
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture() : m_previousConsole(Log::ConsoleLevel()) {
    m_sink = Log::AddSink([this](LogLevel, std::string_view line) { m_lines.emplace_back(line); });
    Log::SetConsoleLevel(LogLevel::Error);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(m_sink);
    // Puts back the level found at construction, so nested captures must end in reverse order.
    Log::SetConsoleLevel(m_previousConsole);
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : m_lines)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace rv
