#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"

struct sqlite3;

namespace rv {

class LogCheckpointer;

// The game's store: one SQLite file. WAL journal with synchronous=NORMAL,
// bound parameters only. Writes are staged in memory and reads see them at
// once; Commit() saves everything staged as one transaction, so a frame's
// writes land together or not at all. Keys kept as this copy's own
// (KeepOwnCopy) read as this copy wrote them, not as the file holds them. When the file cannot be written
// (held locked by another program, read-only, a full disk) the staged writes stay readable, one line per kind
// of failure says progress is not being saved, and every later commit tries them again. A commit or a read
// waits for a lock at most kFrameBusyTimeoutMs, so a locked store never stalls a frame.
class SqlitePrefsStore : public PrefsStore {
  public:
    // Opens the store at `path`, creating the file when it is missing. A file
    // that is damaged is moved aside under a name that is not taken yet
    // (path.damaged-1, -2, ...), one log line says so, and a fresh store
    // starts in its place. A sound SQLite file of another program is left
    // untouched. A file that can be read but not written (read-only, on a
    // read-only mount, on a full disk) is opened for reading with one
    // warning: play goes on in memory, and what it changed is saved once the
    // file can be written again. Returns null, after logging why, when no
    // store can be had at `path`: another program's database, a new file in
    // a folder that cannot be written, a path that is not a regular file, or
    // a lock held for longer than kOpenBusyTimeoutMs.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::string& path);
    struct Connection;  // SQLite stays out of this header; only Open makes one
    SqlitePrefsStore(std::string path, std::unique_ptr<Connection> db, bool readOnly);
    // Commits what is staged, waiting for a lock as long as at opening.
    ~SqlitePrefsStore() override;

    const std::string& Path() const { return m_path; }
    bool ReadOnly() const { return m_readOnly; }
    // Writes staged and not yet saved.
    size_t Unsaved() const { return m_pending.size(); }

    // Returns the sum as this copy knows it; the file adds the delta to what
    // it holds, another copy's adds included.
    int32_t AddInt(std::string_view key, int32_t delta) override;
    std::vector<PrefEntry> Entries() const override;
    bool Commit() override;
    void KeepOwnCopy(std::string_view key) override;

    // Runs one SQL statement on the store's own connection; tests use it to
    // bring on a fault (PRAGMA query_only, PRAGMA max_page_count).
    bool ExecuteForTesting(const std::string& sql);
    // Waits for a copy of the log back into the file that is under way or asked for.
    void WaitForCheckpointForTesting();

    static constexpr int kOpenBusyTimeoutMs = 3000;
    // A store that could only be opened for reading is tried for writing
    // again at every this many commits (a few seconds of play).
    static constexpr unsigned kWriteAgainEveryCommits = 240;
    static constexpr int kFrameBusyTimeoutMs = 10;

  protected:
    std::optional<PrefValue> Read(std::string_view key) const override;
    void Write(std::string_view key, PrefValue value) override;

  private:
    // One staged write: a value to store, or a delta to add in the file, so
    // that two copies of the game adding to one counter lose neither's adds.
    struct Staged {
        std::string key;
        bool add = false;
        int64_t delta = 0;
    };
    Staged& StageFor(std::string_view key);
    void NoteOwnWrite(std::string_view key);
    bool CommitWithin(int busyTimeoutMs);
    // A store opened for reading only: every so often, whether it can be
    // written now; if so it is reopened for writing.
    bool WriteAgain();
    // Writes the staged adds, or the staged values, inside the open transaction.
    int WriteStaged(bool adds);
    static int OnLogWritten(void* self, sqlite3* db, const char* name, int pages);
    void ReportSaveFailure(int rc) const;
    void LogFailure(const char* what, std::string_view key) const;

    std::string m_path;
    std::unique_ptr<Connection> m_db;
    bool m_readOnly = false;
    std::vector<Staged> m_pending;
    std::map<std::string, size_t, std::less<>> m_pendingIndex;
    std::vector<const Staged*> m_rows;  // kept between commits for its room
    // The last value known for each key: every staged write, and what the
    // file held when last read. Reads fall back on it while the file is locked.
    mutable std::map<std::string, PrefValue, std::less<>> m_known;
    mutable bool m_readsBlocked = false;  // until the next commit
    // Keys kept as this copy wrote them (KeepOwnCopy), and those of them it
    // has written: these read from m_known, never from the file.
    std::set<std::string, std::less<>> m_kept;
    std::set<std::string, std::less<>> m_ownWritten;
    mutable unsigned m_reportedFailures = 0;
    bool m_failing = false;
    unsigned m_commitsReadOnly = 0;
    std::unique_ptr<LogCheckpointer> m_checkpointer;
};

}  // namespace rv
