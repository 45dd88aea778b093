#include "engine/prefs/LogCheckpointer.h"

#include <sqlite3.h>

#include "engine/runtime/Log.h"

namespace rv {

LogCheckpointer::LogCheckpointer(std::string path) : m_path(std::move(path)) {}

LogCheckpointer::~LogCheckpointer() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

void LogCheckpointer::Request() {
    std::string failure;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requested = true;
        if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
        if (!m_failureReported && !m_failure.empty()) {
            failure = m_failure;
            m_failureReported = true;
        }
    }
    m_changed.notify_all();
    // The log is written from the game's thread only.
    if (!failure.empty())
        Log::Warning("[Prefs] Could not copy the log of " + m_path + " back into it: " + failure +
                     "; it is tried again later.");
}

void LogCheckpointer::WaitUntilIdle() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopping || (!m_requested && !m_running); });
}

void LogCheckpointer::Run() {
    sqlite3* db = nullptr;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || m_requested; });
        if (m_stopping) break;
        m_requested = false;
        m_running = true;
        lock.unlock();
        int rc = SQLITE_OK;
        if (!db) {
            rc = sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
            // A checkpoint waits a little for another copy's; the log only grows meanwhile.
            if (rc == SQLITE_OK) sqlite3_busy_timeout(db, 100);
            // A connection learns that the file keeps a log at its first read;
            // until then a checkpoint finds nothing to do.
            if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
        }
        if (rc == SQLITE_OK)
            rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        std::string failure;
        if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
            failure = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);  // opened afresh next time
            db = nullptr;
        }
        lock.lock();
        if (!failure.empty() && m_failure.empty()) m_failure = failure;
        m_running = false;
        m_changed.notify_all();
    }
    lock.unlock();
    sqlite3_close(db);
}

}  // namespace rv
