#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <system_error>
#include <thread>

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
constexpr const char* kSet =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
// One statement, so a second copy writing the same counter cannot slip in
// between the read and the write. SET expressions see the row as it was.
constexpr const char* kAdd =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, 0, ?2)"
    " ON CONFLICT (key) DO UPDATE SET"
    "  value = CASE WHEN kind = 0 THEN max(-2147483648, min(2147483647, value + ?2)) ELSE ?2 END,"
    "  kind = 0"
    " RETURNING value";
constexpr const char* kList = "SELECT key, kind, value FROM prefs ORDER BY key";

// What went wrong opening a file decides whether it is set aside.
enum class Outcome { Ok, Damaged, Unusable };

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

}  // namespace

struct SqlitePrefsStore::Connection {
    sqlite3* db = nullptr;
    Statement get, set, add, list;

    ~Connection() {
        // Statements first: a connection with live statements does not close.
        get.reset();
        set.reset();
        add.reset();
        list.reset();
        if (db) sqlite3_close(db);
    }

    std::string Message() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    int Prepare(const char* sql, Statement& out) {
        sqlite3_stmt* s = nullptr;
        const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        out.reset(s);
        return rc;
    }

    // Opens and checks the file. On failure `why` says what was wrong.
    Outcome Open(const std::string& path, std::string& why) {
        std::error_code ec;
        const auto status = fs::status(path, ec);
        if (!ec && fs::exists(status) && !fs::is_regular_file(status)) {
            why = "it is not a regular file";
            return Outcome::Unusable;
        }
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            why = Message();
            return Classify(rc);
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // Only reads until the file is known to be ours: a file that is kept
        // aside must be kept exactly as it was found.
        if (Outcome o = QuickCheck(why); o != Outcome::Ok) return o;
        if (Outcome o = CheckShape(why); o != Outcome::Ok) return o;
        // An upsert writes a statement journal; in memory that costs no file
        // and halves the time of a write.
        for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                                "PRAGMA temp_store = MEMORY", kSchema}) {
            // Two copies starting on a new file race to switch it to WAL; the
            // loser gets "locked" at once, without the busy handler, so it
            // waits a little and tries again within the busy timeout.
            for (int waited = 0; (rc = Exec(sql)) != SQLITE_OK && waited < kBusyTimeoutMs; waited += 10) {
                const int primary = rc & 0xff;
                if (primary != SQLITE_BUSY && primary != SQLITE_LOCKED) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (rc != SQLITE_OK) {
                why = Message();
                return Classify(rc);
            }
        }
        for (auto [sql, stmt] : {std::pair{kGet, &get}, {kSet, &set}, {kAdd, &add}, {kList, &list}}) {
            if ((rc = Prepare(sql, *stmt)) != SQLITE_OK) {
                why = Message();
                return Classify(rc);
            }
        }
        return Outcome::Ok;
    }

    // A sound database of some other program may have a "prefs" table of its
    // own; that file is not ours to write in.
    Outcome CheckShape(std::string& why) {
        Statement probe;
        int rc = Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", probe);
        if (rc == SQLITE_OK) rc = sqlite3_step(probe.get());
        if (rc == SQLITE_DONE) return Outcome::Ok;  // no table yet: a new store
        if (rc != SQLITE_ROW) {
            why = Message();
            return Classify(rc);
        }
        Statement columns;
        if (Prepare("SELECT key, kind, value FROM prefs", columns) != SQLITE_OK) {
            why = "its prefs table is not a preference table: " + Message();
            return Outcome::Damaged;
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
    if (outcome != Outcome::Ok) {
        Log::Error("[Prefs] Cannot use the preference store " + path + ": " + why + ".");
        return nullptr;
    }
    return std::make_unique<SqlitePrefsStore>(path, std::move(db));
}

SqlitePrefsStore::SqlitePrefsStore(std::string path, std::unique_ptr<Connection> db)
    : m_path(std::move(path)), m_db(std::move(db)) {}

SqlitePrefsStore::~SqlitePrefsStore() = default;

void SqlitePrefsStore::LogFailure(const char* what, std::string_view key) const {
    Log::Error(std::string("[Prefs] Could not ") + what + " '" + std::string(key) + "' in " + m_path + ": " +
               m_db->Message());
}

std::optional<PrefValue> SqlitePrefsStore::Read(std::string_view key) const {
    sqlite3_stmt* s = m_db->get.get();
    Use use(s);
    const int rc = BindKey(s, 1, key) ? sqlite3_step(s) : SQLITE_MISUSE;
    if (rc == SQLITE_ROW) return ColumnValue(s, 0);
    if (rc != SQLITE_DONE) LogFailure("read", key);
    return std::nullopt;
}

void SqlitePrefsStore::Write(std::string_view key, PrefValue value) {
    sqlite3_stmt* s = m_db->set.get();
    Use use(s);
    bool bound = BindKey(s, 1, key) && sqlite3_bind_int(s, 2, static_cast<int>(value.index())) == SQLITE_OK;
    if (const auto* i = std::get_if<int32_t>(&value)) {
        bound = bound && sqlite3_bind_int(s, 3, *i) == SQLITE_OK;
    } else if (const auto* f = std::get_if<float>(&value)) {
        bound = bound && sqlite3_bind_double(s, 3, *f) == SQLITE_OK;
    } else {
        const auto& text = std::get<std::string>(value);
        bound = bound && sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()),
                                           SQLITE_TRANSIENT) == SQLITE_OK;
    }
    if (!bound || sqlite3_step(s) != SQLITE_DONE) LogFailure("save", key);
}

int32_t SqlitePrefsStore::AddInt(std::string_view key, int32_t delta) {
    sqlite3_stmt* s = m_db->add.get();
    Use use(s);
    if (!BindKey(s, 1, key) || sqlite3_bind_int(s, 2, delta) != SQLITE_OK) {
        LogFailure("add to", key);
        return 0;
    }
    int rc = sqlite3_step(s);
    int32_t stored = 0;
    if (rc == SQLITE_ROW) {
        stored = ClampToInt32(sqlite3_column_int64(s, 0));
        rc = sqlite3_step(s);  // runs the statement to its end, which commits it
    }
    if (rc != SQLITE_DONE) LogFailure("add to", key);
    return stored;
}

std::vector<PrefEntry> SqlitePrefsStore::Entries() const {
    std::vector<PrefEntry> out;
    sqlite3_stmt* s = m_db->list.get();
    Use use(s);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        const int bytes = sqlite3_column_bytes(s, 0);
        if (auto value = ColumnValue(s, 1))
            out.push_back(
                {key ? std::string(key, static_cast<size_t>(bytes)) : std::string(), std::move(*value)});
    }
    if (rc != SQLITE_DONE) LogFailure("list", "*");
    return out;
}

}  // namespace rv
