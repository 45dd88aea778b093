// Any rows in a store file: each input becomes rows of (key, kind, value)
// with the value of any SQLite type (integer, real, text with any bytes,
// blob, null) and any kind number the schema allows. Opening the store,
// listing it, reading every key as every kind, adding to it and printing it
// as --dump-prefs does must never crash or print a line break inside a line.
#include <sqlite3.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/runtime/Log.h"

namespace {

struct Input {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool Empty() const { return at >= size; }
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    std::string Bytes() {
        const size_t n = Byte() % 24;
        std::string out;
        while (out.size() < n && !Empty()) out += static_cast<char>(Byte());
        return out;
    }
};

void CheckLine(const std::string& line) {
    if (line.find('\n') != std::string::npos || line.find('\r') != std::string::npos ||
        line.find('\0') != std::string::npos)
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = [] {
        // Memory-backed when there is one: the store syncs its file, and a disk would make every run slow.
        char pattern[] = "/dev/shm/ravelin-fuzz-prefs-XXXXXX";
        const char* dir = mkdtemp(pattern);
        rv::Log::SetConsoleLevel(rv::LogLevel::Error);
        return std::string(dir ? dir : "/tmp") + "/prefs.db";
    }();
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix, ec);

    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return 0;
    sqlite3_exec(
        db,
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK (kind IN (0, 1, "
        "2)), value NOT NULL) WITHOUT ROWID",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    Input in{data, size};
    for (int row = 0; row < 16 && !in.Empty(); ++row) {
        const std::string key = in.Bytes();
        const uint8_t how = in.Byte();
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, how % 3);
        switch ((how / 3) % 5) {
            case 0: {
                int64_t v = 0;
                for (int i = 0; i < 8; ++i) v = (v << 8) | in.Byte();
                sqlite3_bind_int64(insert, 3, v);
                break;
            }
            case 1: {
                uint64_t bits = 0;
                for (int i = 0; i < 8; ++i) bits = (bits << 8) | in.Byte();
                double v;
                std::memcpy(&v, &bits, sizeof v);
                sqlite3_bind_double(insert, 3, v);
                break;
            }
            case 2: {
                const std::string text = in.Bytes();
                sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
            case 3: {
                const std::string blob = in.Bytes();
                sqlite3_bind_blob(insert, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                sqlite3_bind_null(insert, 3);  // refused by NOT NULL; the store never sees it
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);

    auto store = rv::SqlitePrefsStore::Open(path);
    if (!store) return 0;
    for (const rv::PrefEntry& e : store->Entries()) {
        CheckLine(rv::EscapeForLine(e.key) + "\t" + rv::KindName(e.Kind()) + "\t" +
                  rv::FormatPrefValue(e.value));
        (void)store->GetInt(e.key);
        (void)store->GetReal(e.key);
        (void)store->GetText(e.key);
        store->AddInt(e.key, -1);
    }
    store->Commit();
    return 0;
}
