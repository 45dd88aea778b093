#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace rv {

// Copies a store's write-ahead log back into the store file on a thread of
// its own. A checkpoint flushes the disk twice, which would stall the frame
// whose commit set it off; here no frame waits for it. It has its own
// connection to the file, opened at the first request, and copies only what
// no reader still needs (SQLite's passive checkpoint), so it never blocks a
// commit, this program's or another's.
class LogCheckpointer {
  public:
    explicit LogCheckpointer(std::string path);
    // Lets a checkpoint under way finish, then stops.
    ~LogCheckpointer();
    LogCheckpointer(const LogCheckpointer&) = delete;
    LogCheckpointer& operator=(const LogCheckpointer&) = delete;

    // Asks for a checkpoint soon; requests made while one runs are served by
    // one more run after it.
    void Request();
    // Waits until every request made so far has been served.
    void WaitUntilIdle();

  private:
    void Run();

    std::string m_path;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_requested = false;
    bool m_running = false;
    bool m_stopping = false;
    std::string m_failure;  // the first checkpoint that failed, told at the next request
    bool m_failureReported = false;
    std::thread m_thread;
};

}  // namespace rv
