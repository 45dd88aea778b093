#pragma once
#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace rv {

// The game's store: one SQLite file. WAL journal with synchronous=NORMAL,
// every write its own committed transaction, bound parameters only. A busy
// timeout makes a second running copy of the game on the same file wait for
// the lock instead of failing or corrupting it.
class SqlitePrefsStore : public PrefsStore {
  public:
    // Opens the store at `path`, creating the file when it is missing. A file
    // that is damaged or not a preference store is moved aside under a name
    // that is not taken yet (path.damaged-1, -2, ...), one log line says so,
    // and a fresh store starts in its place. Returns null, after logging why,
    // only when no store can be had at `path` at all: a folder that cannot be
    // written, a path that is not a regular file, or a lock held for longer
    // than the busy timeout.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::string& path);
    struct Connection;  // SQLite stays out of this header; only Open makes one
    SqlitePrefsStore(std::string path, std::unique_ptr<Connection> db);
    ~SqlitePrefsStore() override;

    const std::string& Path() const { return m_path; }

    int32_t AddInt(std::string_view key, int32_t delta) override;
    std::vector<PrefEntry> Entries() const override;

    static constexpr int kBusyTimeoutMs = 3000;

  protected:
    std::optional<PrefValue> Read(std::string_view key) const override;
    void Write(std::string_view key, PrefValue value) override;

  private:
    void LogFailure(const char* what, std::string_view key) const;

    std::string m_path;
    std::unique_ptr<Connection> m_db;
};

}  // namespace rv
