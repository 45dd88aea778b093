#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <system_error>
#include <thread>

#include "engine/prefs/LogCheckpointer.h"
#include "engine/runtime/Log.h"

namespace rv {
namespace fs = std::filesystem;

namespace {

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Resets a statement when a use of it ends, however it ends, so no statement
// keeps a read transaction open between calls.
class Use {
  public:
    explicit Use(sqlite3_stmt* s) : m_s(s) {}
    ~Use() {
        sqlite3_reset(m_s);
        sqlite3_clear_bindings(m_s);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

  private:
    sqlite3_stmt* m_s;
};

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),"
    " value NOT NULL"
    ") WITHOUT ROWID";

constexpr const char* kGet = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr const char* kList = "SELECT key, kind, value FROM prefs ORDER BY key";

// A frame's writes go in at most this many rows a statement: one statement
// for a frame's few costs far less than one a row.
constexpr size_t kRowsPerStatement = 16;

// `rows` values set in one statement, each row (key, kind, value). A set
// replaces the whole row, and REPLACE costs less than an upsert.
std::string SetStatement(size_t rows) {
    std::string sql = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES ";
    for (size_t i = 0; i < rows; ++i) sql += i ? ", (?, ?, ?)" : "(?, ?, ?)";
    return sql;
}

// `rows` deltas added in one statement, each row (key, delta). Adding in the
// file, so a second copy writing the same counter cannot slip in between a
// read and a write. SET expressions see the row as it was. A staged delta
// fits in 32 bits; the sum saturates at 32.
std::string AddStatement(size_t rows) {
    std::string sql = "INSERT INTO prefs (key, kind, value) VALUES ";
    for (size_t i = 0; i < rows; ++i) sql += i ? ", (?, 0, ?)" : "(?, 0, ?)";
    return sql +
           " ON CONFLICT (key) DO UPDATE SET"
           "  value = max(-2147483648, min(2147483647,"
           "    CASE WHEN kind = 0 THEN value + excluded.value ELSE excluded.value END)),"
           "  kind = 0";
}

// The log is copied back into the file by a thread of its own once it holds
// this many pages; should that thread fall behind (a game writing every
// frame while another copy reads), the commit that takes it past the second
// figure copies it at once, so it cannot grow without bound.
constexpr int kCheckpointPages = 1000;
constexpr int kCheckpointAtOncePages = 8000;

// What went wrong opening a file decides whether it is set aside.
enum class Outcome { Ok, Damaged, Foreign, Unusable };

Outcome Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_OK:
            return Outcome::Ok;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return Outcome::Damaged;
        default:  // busy, locked, cannot open, read-only, out of space, I/O
            return Outcome::Unusable;
    }
}

// Why a commit failed, in the player's terms; each kind is reported once.
struct SaveFailure {
    unsigned bit;
    const char* why;
};

SaveFailure ClassifySaveFailure(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {1u, "another program holds it locked"};
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return {2u, "it cannot be written (read-only)"};
        case SQLITE_FULL:
            return {4u, "the disk is full"};
        default:
            return {8u, nullptr};
    }
}

// The integrity check reports over several lines; the log line stays one.
std::string OneLine(std::string_view text) {
    constexpr size_t kMax = 160;
    std::string out;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            if (!out.empty() && out.back() != ' ') out += "; ";
        } else {
            out += c;
        }
        if (out.size() >= kMax) return out + "...";
    }
    return out;
}

int32_t ClampToInt32(sqlite3_int64 v) {
    return static_cast<int32_t>(std::clamp<sqlite3_int64>(v, std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
}

std::optional<PrefValue> ColumnValue(sqlite3_stmt* s, int kindColumn) {
    const int kind = sqlite3_column_int(s, kindColumn);
    const int col = kindColumn + 1;
    switch (kind) {
        case 0:
            return PrefValue(ClampToInt32(sqlite3_column_int64(s, col)));
        case 1:
            return PrefValue(static_cast<float>(sqlite3_column_double(s, col)));
        case 2: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
            const int bytes = sqlite3_column_bytes(s, col);
            return PrefValue(text ? std::string(text, static_cast<size_t>(bytes)) : std::string());
        }
        default:
            return std::nullopt;
    }
}

bool BindKey(sqlite3_stmt* s, int index, std::string_view key) {
    return sqlite3_bind_text(s, index, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

// For text that outlives the statement's step.
int BindStatic(sqlite3_stmt* s, int index, std::string_view text) {
    return sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// A file name as a URI, for the options only a URI can give: read-only,
// and "immutable", which reads without the log's index file.
std::string ReadOnlyUri(const std::string& path, bool unshared) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + (unshared ? "?mode=ro&immutable=1" : "?mode=ro");
}

// Whether a store that cannot be opened for writing may still be read: not
// when another program holds it locked, which is waited out instead.
bool WorthReadingOnly(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
            return true;
        default:
            return false;
    }
}

// Why a file that can be read cannot be written, in the player's terms.
std::string WhyNotWritable(const std::string& path, int rc, const std::string& message) {
    constexpr std::uintmax_t kRoomForAFrame = 64 * 1024;
    std::error_code ec;
    const auto space = fs::space(fs::path(path).parent_path(), ec);
    if ((rc & 0xff) == SQLITE_FULL || (!ec && space.available < kRoomForAFrame)) return "the disk is full";
    switch (rc & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return "it or its folder is read-only";
        default:
            return message;
    }
}

}  // namespace

struct SqlitePrefsStore::Connection {
    sqlite3* db = nullptr;
    bool readOnly = false;
    Statement get, list, begin, commit, rollback;
    // Prepared at first use: setRows[n - 1] sets n rows, addRows[n - 1] adds n.
    std::vector<Statement> setRows, addRows;

    ~Connection() {
        // Statements first: a connection with live statements does not close.
        for (Statement* s : {&get, &list, &begin, &commit, &rollback}) s->reset();
        setRows.clear();
        addRows.clear();
        if (db) sqlite3_close(db);
    }

    // The statement writing `rows` rows (1 to kRowsPerStatement), or null
    // with `rc` saying why.
    sqlite3_stmt* Rows(bool add, size_t rows, int& rc) {
        std::vector<Statement>& cache = add ? addRows : setRows;
        if (cache.size() < rows) cache.resize(rows);
        Statement& s = cache[rows - 1];
        rc = s ? SQLITE_OK : Prepare((add ? AddStatement(rows) : SetStatement(rows)).c_str(), s);
        return rc == SQLITE_OK ? s.get() : nullptr;
    }

    std::string Message() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    // Runs a prepared statement that returns no rows.
    static int Step(const Statement& s) {
        Use use(s.get());
        const int rc = sqlite3_step(s.get());
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    int Prepare(const char* sql, Statement& out) {
        sqlite3_stmt* s = nullptr;
        const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        out.reset(s);
        return rc;
    }

    // Opens and checks the file. On failure `why` says what was wrong.
    // How a file is opened: for writing; for reading only; for reading a
    // file whose log index cannot be made (a read-only mount, a full disk),
    // trusting that nothing else writes it meanwhile.
    enum class Access { Write, Read, ReadUnshared };

    // Opens and checks the file; on failure `why` says what was wrong and
    // `failure` holds SQLite's code for it.
    Outcome Open(const std::string& path, std::string& why, Access access = Access::Write) {
        const Outcome outcome = OpenAs(path, why, access);
        if (outcome != Outcome::Ok && db) failure = sqlite3_extended_errcode(db);
        return outcome;
    }

    int failure = SQLITE_OK;

    Outcome OpenAs(const std::string& path, std::string& why, Access access) {
        std::error_code ec;
        const auto status = fs::status(path, ec);
        if (!ec && fs::exists(status) && !fs::is_regular_file(status)) {
            why = "it is not a regular file";
            return Outcome::Unusable;
        }
        int rc = access == Access::Write
                     ? sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                     : sqlite3_open_v2(ReadOnlyUri(path, access == Access::ReadUnshared).c_str(), &db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) {
            why = Message();
            return Classify(rc);
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);
        // Only reads until the file is known to be ours: a file that is kept
        // aside, or another program's, must be kept exactly as it was found.
        if (Outcome o = QuickCheck(why); o != Outcome::Ok) return o;
        bool hasTable = false;
        if (Outcome o = CheckShape(hasTable, why); o != Outcome::Ok) return o;
        readOnly = access != Access::Write || IsReadOnly();
        if (readOnly && !hasTable) {
            why = "it is read-only and holds no preferences yet";
            return Outcome::Unusable;
        }
        // An upsert writes a statement journal; in memory that costs no file
        // and halves the time of a write.
        std::vector<const char*> setup{"PRAGMA synchronous = NORMAL", "PRAGMA temp_store = MEMORY"};
        if (!readOnly) setup.insert(setup.begin(), {"PRAGMA journal_mode = WAL", kSchema});
        for (const char* sql : setup) {
            // Two copies starting on a new file race to switch it to WAL; the
            // loser gets "locked" at once, without the busy handler, so it
            // waits a little and tries again within the busy timeout.
            for (int waited = 0; (rc = Exec(sql)) != SQLITE_OK && waited < kOpenBusyTimeoutMs; waited += 10) {
                const int primary = rc & 0xff;
                if (primary != SQLITE_BUSY && primary != SQLITE_LOCKED) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (rc != SQLITE_OK) {
                why = Message();
                return Classify(rc);
            }
        }
        for (auto [sql, stmt] : {std::pair{kGet, &get},
                                 {kList, &list},
                                 {"BEGIN IMMEDIATE", &begin},
                                 {"COMMIT", &commit},
                                 {"ROLLBACK", &rollback}}) {
            if ((rc = Prepare(sql, *stmt)) != SQLITE_OK) {
                why = Message();
                return Classify(rc);
            }
        }
        sqlite3_busy_timeout(db, kFrameBusyTimeoutMs);
        return Outcome::Ok;
    }

    // A file the system says is read-only, or one where a write transaction
    // cannot even begin (a read-only mount, a log that cannot be written).
    bool IsReadOnly() {
        if (sqlite3_db_readonly(db, "main") == 1) return true;
        // A lock held by another copy says nothing about read-only: no waiting for it.
        sqlite3_busy_timeout(db, 0);
        const int rc = Exec("BEGIN IMMEDIATE");
        if (rc == SQLITE_OK) Exec("ROLLBACK");
        sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);
        const int primary = rc & 0xff;
        return primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN;
    }

    // An empty file is a new store; a file with our table is ours; a sound
    // database with other tables, or with a "prefs" table of another shape,
    // belongs to some other program and is not ours to write in.
    Outcome CheckShape(bool& hasTable, std::string& why) {
        Statement probe;
        int rc = Prepare(
            "SELECT count(*), count(CASE WHEN name = 'prefs' AND type = 'table' THEN 1 END)"
            " FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'",
            probe);
        if (rc == SQLITE_OK) rc = sqlite3_step(probe.get());
        if (rc != SQLITE_ROW) {
            why = Message();
            return Classify(rc);
        }
        const int objects = sqlite3_column_int(probe.get(), 0);
        hasTable = sqlite3_column_int(probe.get(), 1) == 1;
        if (objects == 0) return Outcome::Ok;  // a new store
        Statement columns;
        if (!hasTable) {
            why = "it has tables of its own and no preference table";
            return Outcome::Foreign;
        }
        if (Prepare("SELECT key, kind, value FROM prefs", columns) != SQLITE_OK) {
            why = "its prefs table is not a preference table (" + Message() + ")";
            return Outcome::Foreign;
        }
        return Outcome::Ok;
    }

    // A header can be intact while the pages behind it are gone (a file cut
    // short by a full disk or a crashed copy); the quick check reads them all.
    Outcome QuickCheck(std::string& why) {
        Statement check;
        int rc = Prepare("PRAGMA quick_check", check);
        if (rc != SQLITE_OK) {
            why = Message();
            return Classify(rc);
        }
        rc = sqlite3_step(check.get());
        if (rc == SQLITE_ROW) {
            const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
            if (first && std::string_view(first) == "ok") return Outcome::Ok;
            why = first ? OneLine(first) : "the integrity check failed";
            return Outcome::Damaged;
        }
        why = Message();
        return rc == SQLITE_DONE ? Outcome::Damaged : Classify(rc);
    }
};

namespace {

bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string FreeAsideName(const std::string& path) {
    for (int n = 1; n < 100000; ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
    return {};
}

// Moves the file (and a write-ahead log that belongs to it) out of the way.
// The log travels with it, so opening the kept file later still sees
// everything it held; a log left behind would be replayed into the fresh store.
bool MoveAside(const std::string& path, std::string& aside, std::string& why) {
    aside = FreeAsideName(path);
    if (aside.empty()) {
        why = "no free name to keep it under";
        return false;
    }
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        why = "it could not be moved aside: " + ec.message();
        return false;
    }
    if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", aside + "-wal", ec);
    fs::remove(path + "-shm", ec);  // only an index of the log; rebuilt on demand
    return true;
}

// A file that cannot be written may still be read: through the log's index
// where that can be had, else as a file nothing else writes meanwhile.
std::unique_ptr<SqlitePrefsStore::Connection> OpenForReading(const std::string& path) {
    for (auto access :
         {SqlitePrefsStore::Connection::Access::Read, SqlitePrefsStore::Connection::Access::ReadUnshared}) {
        auto reader = std::make_unique<SqlitePrefsStore::Connection>();
        std::string why;
        if (reader->Open(path, why, access) == Outcome::Ok) return reader;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::string& path) {
    auto db = std::make_unique<Connection>();
    std::string why;
    Outcome outcome = db->Open(path, why);
    if (outcome == Outcome::Damaged) {
        db.reset();  // close it before moving it
        std::string aside, moveWhy;
        if (!MoveAside(path, aside, moveWhy)) {
            Log::Error("[Prefs] The preference store " + path + " is damaged or not a preference store (" +
                       why + ") and " + moveWhy + "; it was left as it is.");
            return nullptr;
        }
        Log::Error("[Prefs] The preference store " + path + " was damaged or not a preference store (" + why +
                   "); kept it as " + aside + " and started a fresh store.");
        db = std::make_unique<Connection>();
        outcome = db->Open(path, why);
    }
    if (outcome == Outcome::Foreign) {
        Log::Error("[Prefs] " + path + " is another program's database (" + why +
                   "); it is left as it is and not used as the preference store.");
        return nullptr;
    }
    if (outcome == Outcome::Unusable && WorthReadingOnly(db->failure) && IsRegularFile(path)) {
        // A read-only mount or a full disk: the player's progress is still
        // there to read, and play goes on in memory until it can be saved.
        if (auto reader = OpenForReading(path)) {
            Log::Warning("[Prefs] The preference store " + path + " cannot be written (" +
                         WhyNotWritable(path, db->failure, why) +
                         "): its values are read, but progress is not being saved.");
            return std::make_unique<SqlitePrefsStore>(path, std::move(reader), true);
        }
    }
    if (outcome != Outcome::Ok) {
        Log::Error("[Prefs] Cannot use the preference store " + path + ": " + why + ".");
        return nullptr;
    }
    const bool readOnly = db->readOnly;
    if (readOnly)
        Log::Warning("[Prefs] The preference store " + path +
                     " is read-only: its values are read, but progress is not being saved.");
    return std::make_unique<SqlitePrefsStore>(path, std::move(db), readOnly);
}

SqlitePrefsStore::SqlitePrefsStore(std::string path, std::unique_ptr<Connection> db, bool readOnly)
    : m_path(std::move(path)), m_db(std::move(db)), m_readOnly(readOnly) {
    // Opened for reading only, the player was told once; a commit that fails
    // after the file is reopened for writing says nothing new.
    if (m_readOnly) m_reportedFailures = ~0u;
    for (PrefEntry& e : Entries()) m_known.emplace(std::move(e.key), std::move(e.value));
    if (!m_readOnly) {
        m_checkpointer = std::make_unique<LogCheckpointer>(m_path);
        // In place of SQLite's own, which copies the log inside the commit.
        sqlite3_wal_hook(m_db->db, &SqlitePrefsStore::OnLogWritten, this);
    }
}

SqlitePrefsStore::~SqlitePrefsStore() {
    if (!m_readOnly) CommitWithin(kOpenBusyTimeoutMs);
    // Its connection closes first, so closing the store's, the last one,
    // copies the log back and removes it.
    if (m_db && m_db->db) sqlite3_wal_hook(m_db->db, nullptr, nullptr);
    m_checkpointer.reset();
}

int SqlitePrefsStore::OnLogWritten(void* self, sqlite3* db, const char* name, int pages) {
    if (pages >= kCheckpointAtOncePages)
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    else if (pages >= kCheckpointPages)
        static_cast<SqlitePrefsStore*>(self)->m_checkpointer->Request();
    return SQLITE_OK;
}

void SqlitePrefsStore::WaitForCheckpointForTesting() {
    if (m_checkpointer) m_checkpointer->WaitUntilIdle();
}

void SqlitePrefsStore::LogFailure(const char* what, std::string_view key) const {
    Log::Error(std::string("[Prefs] Could not ") + what + " '" + EscapeForLine(key) + "' in " + m_path +
               ": " + (m_db ? m_db->Message() : std::string("it cannot be opened now")));
}

void SqlitePrefsStore::ReportSaveFailure(int rc) const {
    const SaveFailure failure = ClassifySaveFailure(rc);
    if (m_reportedFailures & failure.bit) return;
    m_reportedFailures |= failure.bit;
    const std::string why = failure.why ? failure.why : m_db ? m_db->Message() : "it cannot be opened now";
    Log::Error("[Prefs] Could not save to " + m_path + ": " + why +
               "; progress is not being saved. It is kept for this run and saved when the store can be "
               "written again.");
}

std::optional<PrefValue> SqlitePrefsStore::Read(std::string_view key) const {
    const auto known = [&]() -> std::optional<PrefValue> {
        auto it = m_known.find(key);
        if (it == m_known.end()) return std::nullopt;
        return it->second;
    };
    if (!m_db || m_pendingIndex.count(key) || m_readsBlocked || m_ownWritten.count(key)) return known();
    sqlite3_stmt* s = m_db->get.get();
    Use use(s);
    const int rc = BindKey(s, 1, key) ? sqlite3_step(s) : SQLITE_MISUSE;
    if (rc == SQLITE_ROW) {
        std::optional<PrefValue> value = ColumnValue(s, 0);
        if (value) m_known.insert_or_assign(std::string(key), *value);
        return value;
    }
    if (rc == SQLITE_DONE) {
        if (auto it = m_known.find(key); it != m_known.end()) m_known.erase(it);
        return std::nullopt;
    }
    // A file locked against readers: the rest of the frame reads what is known.
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        m_readsBlocked = true;
    else
        LogFailure("read", key);
    return known();
}

SqlitePrefsStore::Staged& SqlitePrefsStore::StageFor(std::string_view key) {
    auto it = m_pendingIndex.find(key);
    if (it != m_pendingIndex.end()) return m_pending[it->second];
    m_pendingIndex.emplace(std::string(key), m_pending.size());
    m_pending.push_back({std::string(key)});
    return m_pending.back();
}

void SqlitePrefsStore::KeepOwnCopy(std::string_view key) {
    m_kept.emplace(key);
}

void SqlitePrefsStore::NoteOwnWrite(std::string_view key) {
    if (m_kept.count(key) && !m_ownWritten.count(key)) m_ownWritten.emplace(key);
}

void SqlitePrefsStore::Write(std::string_view key, PrefValue value) {
    NoteOwnWrite(key);
    Staged& staged = StageFor(key);
    staged.add = false;
    staged.delta = 0;
    m_known.insert_or_assign(std::string(key), std::move(value));
}

int32_t SqlitePrefsStore::AddInt(std::string_view key, int32_t delta) {
    const bool wasStaged = m_pendingIndex.count(key) > 0;
    // The file adds the delta to what it holds at the commit, so the sum this
    // copy knows will do without asking the file: another copy's adds are not
    // lost, only seen at the next read. The file is asked when the key is
    // unknown, of another kind, or the sum would reach a limit, where only the
    // value itself is written.
    const auto known = m_known.find(key);
    const int32_t* knownInt = known != m_known.end() ? std::get_if<int32_t>(&known->second) : nullptr;
    const bool fromKnown =
        !wasStaged && knownInt && static_cast<int64_t>(*knownInt) + delta == SaturatingAdd(*knownInt, delta);
    const int32_t base = fromKnown ? *knownInt : GetInt(key);
    const int32_t sum = SaturatingAdd(base, delta);
    Staged& staged = StageFor(key);
    if (static_cast<int64_t>(base) + delta != sum) {
        staged.add = false;  // held at a limit: only the value itself says what it is now
    } else if (!wasStaged) {
        staged.add = true;
        staged.delta = delta;
    } else if (staged.add) {
        // The file adds a delta of 32 bits; past that only the value says what it is.
        const int64_t total = staged.delta + delta;
        if (total < std::numeric_limits<int32_t>::min() || total > std::numeric_limits<int32_t>::max())
            staged.add = false;
        else
            staged.delta = total;
    }  // a staged value just becomes the sum
    m_known.insert_or_assign(std::string(key), PrefValue(sum));
    NoteOwnWrite(key);
    CountWrite();
    return sum;
}

bool SqlitePrefsStore::Commit() {
    return CommitWithin(kFrameBusyTimeoutMs);
}

bool SqlitePrefsStore::CommitWithin(int busyTimeoutMs) {
    m_readsBlocked = false;
    if (m_pending.empty()) return true;
    if (m_readOnly && !WriteAgain()) return false;  // said so once, when it was opened
    if (busyTimeoutMs != kFrameBusyTimeoutMs) sqlite3_busy_timeout(m_db->db, busyTimeoutMs);
    int rc = Connection::Step(m_db->begin);
    if (rc == SQLITE_OK) rc = WriteStaged(true);
    if (rc == SQLITE_OK) rc = WriteStaged(false);
    if (rc == SQLITE_OK) rc = Connection::Step(m_db->commit);
    if (busyTimeoutMs != kFrameBusyTimeoutMs) sqlite3_busy_timeout(m_db->db, kFrameBusyTimeoutMs);
    if (rc != SQLITE_OK) {
        if (!sqlite3_get_autocommit(m_db->db)) Connection::Step(m_db->rollback);
        ReportSaveFailure(rc);
        m_failing = true;
        return false;
    }
    // Once saved, a key is read from the file again: a counter's sum there
    // includes what other copies of the game added to it.
    m_pending.clear();
    m_pendingIndex.clear();
    if (m_failing) {
        m_failing = false;
        Log::Info("[Prefs] " + m_path + " can be written again; the progress kept in memory is saved.");
    }
    return true;
}

bool SqlitePrefsStore::WriteAgain() {
    if (++m_commitsReadOnly % kWriteAgainEveryCommits != 0) return false;
    // Closed first: connections of one process share what they know of the
    // file's log index, so a reader kept open would make the writer read-only too.
    m_db.reset();
    auto db = std::make_unique<Connection>();
    std::string why;
    if (db->Open(m_path, why) != Outcome::Ok || db->readOnly) {
        db.reset();
        m_db = OpenForReading(m_path);  // null: what is known is all there is to read
        return false;
    }
    // The values read so far and the writes staged stay as they are: the
    // staged adds go on top of what the file holds now.
    m_db = std::move(db);
    m_readOnly = false;
    m_failing = true;  // so the commit that saves the staged writes says so
    m_checkpointer = std::make_unique<LogCheckpointer>(m_path);
    sqlite3_wal_hook(m_db->db, &SqlitePrefsStore::OnLogWritten, this);
    return true;
}

int SqlitePrefsStore::WriteStaged(bool adds) {
    std::vector<const Staged*>& rows = m_rows;
    rows.clear();
    for (const Staged& staged : m_pending)
        if (staged.add == adds) rows.push_back(&staged);
    for (size_t first = 0; first < rows.size(); first += kRowsPerStatement) {
        const size_t count = std::min(kRowsPerStatement, rows.size() - first);
        int rc = SQLITE_OK;
        sqlite3_stmt* s = m_db->Rows(adds, count, rc);
        if (!s) return rc;
        Use use(s);
        int column = 1;
        for (size_t i = first; rc == SQLITE_OK && i < first + count; ++i) {
            const Staged& staged = *rows[i];
            rc = BindStatic(s, column++, staged.key);
            if (rc != SQLITE_OK) break;
            if (adds) {
                rc = sqlite3_bind_int64(s, column++, staged.delta);
                continue;
            }
            const PrefValue& value = m_known.at(staged.key);
            rc = sqlite3_bind_int(s, column++, static_cast<int>(value.index()));
            if (rc != SQLITE_OK) break;
            if (const auto* v = std::get_if<int32_t>(&value))
                rc = sqlite3_bind_int(s, column++, *v);
            else if (const auto* f = std::get_if<float>(&value))
                rc = sqlite3_bind_double(s, column++, *f);
            else
                rc = BindStatic(s, column++, std::get<std::string>(value));
        }
        if (rc == SQLITE_OK) rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) return rc == SQLITE_OK ? SQLITE_ERROR : rc;
    }
    return SQLITE_OK;
}

std::vector<PrefEntry> SqlitePrefsStore::Entries() const {
    std::map<std::string, PrefValue, std::less<>> all;
    if (!m_db) all = m_known;
    sqlite3_stmt* s = m_db ? m_db->list.get() : nullptr;
    if (s) {
        Use use(s);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            const int bytes = sqlite3_column_bytes(s, 0);
            if (auto value = ColumnValue(s, 1))
                all.insert_or_assign(key ? std::string(key, static_cast<size_t>(bytes)) : std::string(),
                                     std::move(*value));
        }
        if (rc != SQLITE_DONE) {
            all = m_known;  // the file cannot be read now; what is known is the best answer
            if ((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) LogFailure("list", "*");
        }
    }
    for (const Staged& staged : m_pending) all.insert_or_assign(staged.key, m_known.at(staged.key));
    for (const std::string& key : m_ownWritten) all.insert_or_assign(key, m_known.at(key));
    std::vector<PrefEntry> out;
    out.reserve(all.size());
    for (auto& [key, value] : all) out.push_back({key, std::move(value)});
    return out;
}

bool SqlitePrefsStore::ExecuteForTesting(const std::string& sql) {
    return m_db && m_db->Exec(sql.c_str()) == SQLITE_OK;
}

}  // namespace rv
