#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The debug log. One process-wide sink list; tests capture lines with LogCapture.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Lines below this level are not printed to stderr (sinks still see them).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Records every line written while it lives; for tests.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { m_lines.clear(); }

  private:
    int m_sink;
    LogLevel m_previousConsole;
    std::vector<std::string> m_lines;
};

}  // namespace rv
