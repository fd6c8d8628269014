#include "platform/storage/prefs_database.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

#include "platform/log/log.h"

namespace rumbler {
namespace fs = std::filesystem;
namespace {

// The kind column: which alternative of PrefValue a row holds.
enum Kind : int { kKindInt = 0, kKindFloat = 1, kKindString = 2 };

// Milliseconds to wait for another process holding the file's lock.
constexpr int kBusyTimeoutMs = 2000;

// Only SQLite's own verdict on the contents makes a store damaged. Every other failure (an I/O
// error, a full disk, a lock, a read-only file or folder) says nothing about the file, which
// must then be left where it is.
PrefsDatabase::OpenStatus StatusFor(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return PrefsDatabase::OpenStatus::Damaged;
        default:
            return PrefsDatabase::OpenStatus::Unavailable;
    }
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

// Why a row's value cannot be read as its kind says (empty when it can). SQLite keeps whatever
// was written, so a text or an out-of-range number under an int kind would otherwise read as a
// silent 0 or a truncated number.
std::string ValueProblem(sqlite3_stmt* row, int kind) {
    const int type = sqlite3_column_type(row, 2);
    switch (kind) {
        case kKindInt: {
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (type != SQLITE_INTEGER || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return "a whole number kind holding something else";
            return {};
        }
        case kKindFloat:
            return type == SQLITE_FLOAT || type == SQLITE_INTEGER || type == SQLITE_NULL
                       ? std::string()
                       : "a number kind holding something else";
        case kKindString:
            return type == SQLITE_TEXT ? std::string() : "a text kind holding something else";
        default:
            return "unknown kind " + std::to_string(kind);
    }
}

// The first column of the first row of `sql`, or the error code.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            out = ColumnText(statement, 0);
            code = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return code;
}

bool BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) == SQLITE_OK;
}

// Records why opening failed; returns false for the caller to return.
bool Fail(PrefsDatabase::Opened& result, sqlite3* db, int code, std::string_view step) {
    result.status = StatusFor(code);
    // A schema format number in the header that no SQLite reads is reported as a plain error,
    // but it is damage to the file all the same (the game never writes such a store).
    if ((code & 0xff) == SQLITE_ERROR && db != nullptr &&
        std::string_view(sqlite3_errmsg(db)) == "unsupported file format")
        result.status = PrefsDatabase::OpenStatus::Damaged;
    result.problem = std::string(step) + ": " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    return false;
}

// Runs a prepared statement that returns no rows and readies it for the next use.
bool StepOnce(sqlite3_stmt* statement) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

}  // namespace

void PrefsDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsDatabase::Opened PrefsDatabase::Open(const fs::path& file) {
    Opened result;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    const bool existed = fs::exists(status);
    if (existed && !fs::is_regular_file(status)) {
        result.problem = "not a regular file";
        return result;
    }
    // SQLite takes an empty file for an empty database, but this store is never empty once
    // created: the first thing written is the header that switches the file to WAL mode.
    if (existed && fs::file_size(file, error) == 0 && !error) {
        result.status = OpenStatus::Damaged;
        result.problem = "the file is empty";
        return result;
    }
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(db));
    if (code != SQLITE_OK) {
        Fail(result, db, code, "open");
    } else if (database->Prepare(result, !existed) && database->LoadAll(result)) {
        result.status = OpenStatus::Ok;
        result.database = std::move(database);
        return result;
    }
    // A file that was not there cannot be damaged: whatever failed, it was not its contents.
    if (!existed) result.status = OpenStatus::Unavailable;
    return result;
}

PrefsDatabase::~PrefsDatabase() {
    upsert_.reset();
    remove_.reset();
    removeAll_.reset();
    // The last connection to close checkpoints the write-ahead log into the file.
    sqlite3_close_v2(db_);
}

bool PrefsDatabase::Prepare(Opened& result, bool created) {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    std::string mode;
    std::string check;
    // A new file holds nothing to lose: it is set up without a sync at each step, then made
    // durable at once by one checkpoint below.
    int code =
        sqlite3_exec(db_, created ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return Fail(result, db_, code, "read the file");
    code = QueryText(db_, "PRAGMA journal_mode=WAL", mode);
    if (code != SQLITE_OK) return Fail(result, db_, code, "set the journal mode");
    // A file system without shared memory keeps the rollback journal: still durable, just slower.
    if (mode != "wal") Log::Warning("prefs: the store uses journal mode " + mode + ", not wal");
    code = QueryText(db_, "PRAGMA integrity_check", check);
    if (code != SQLITE_OK) return Fail(result, db_, code, "check integrity");
    if (check != "ok") {
        result.status = OpenStatus::Damaged;
        result.problem = "integrity check: " + check;
        return false;
    }
    code = sqlite3_exec(db_,
                        "CREATE TABLE IF NOT EXISTS prefs("
                        "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                        nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return Fail(result, db_, code, "create the table");
    if (created) {
        // Commits in WAL mode sync only the log: the file's own first pages (its header, the
        // table) are copied into it and synced here, before anything is saved.
        code = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        if (code == SQLITE_OK && mode == "wal")
            code = sqlite3_exec(db_, "PRAGMA wal_checkpoint(FULL)", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return Fail(result, db_, code, "set up the file");
    }
    const struct {
        Statement& statement;
        const char* sql;
    } statements[] = {
        {upsert_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
        {remove_, "DELETE FROM prefs WHERE key = ?1"},
        {removeAll_, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* prepared = nullptr;
        code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement.reset(prepared);
        if (code != SQLITE_OK) return Fail(result, db_, code, "prepare");
    }
    return true;
}

bool PrefsDatabase::LoadAll(Opened& result) {
    PrefMap& values = result.values;
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &raw, nullptr);
    const Statement select(raw);
    while (code == SQLITE_OK && (code = sqlite3_step(raw)) == SQLITE_ROW) {
        std::string key = ColumnText(raw, 0);
        const int kind = sqlite3_column_int(raw, 1);
        if (std::string problem = ValueProblem(raw, kind); !problem.empty()) {
            const bool known = kind == kKindInt || kind == kKindFloat || kind == kKindString;
            result.unknown.push_back({std::move(key), kind, ColumnText(raw, 2), std::move(problem), known});
        } else if (kind == kKindInt) {
            values[std::move(key)] = sqlite3_column_int(raw, 2);
        } else if (kind == kKindFloat) {
            // SQLite stores NaN as NULL.
            values[std::move(key)] = sqlite3_column_type(raw, 2) == SQLITE_NULL
                                         ? std::numeric_limits<float>::quiet_NaN()
                                         : static_cast<float>(sqlite3_column_double(raw, 2));
        } else {
            values[std::move(key)] = ColumnText(raw, 2);
        }
        code = SQLITE_OK;
    }
    if (code == SQLITE_DONE) return true;
    return Fail(result, db_, code, "read the keys");
}

bool PrefsDatabase::Commit(bool removeAll, const std::set<std::string, std::less<>>& keys, const PrefMap& values,
                           std::string& problem) {
    if (CommitSteps(removeAll, keys, values)) return true;
    problem = sqlite3_errmsg(db_);
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool PrefsDatabase::CommitSteps(bool removeAll, const std::set<std::string, std::less<>>& keys, const PrefMap& values) {
    // IMMEDIATE takes the write lock up front, so the commit cannot fail on a lock upgrade.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    if (removeAll && !StepOnce(removeAll_.get())) return false;
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        if (!(found == values.end() ? RemoveKey(key) : WriteKey(key, found->second))) return false;
    }
    return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool PrefsDatabase::WriteKey(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* statement = upsert_.get();
    bool bound = BindText(statement, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
        bound = bound && sqlite3_bind_int(statement, 2, kKindInt) == SQLITE_OK &&
                sqlite3_bind_int(statement, 3, *number) == SQLITE_OK;
    } else if (const float* real = std::get_if<float>(&value)) {
        bound = bound && sqlite3_bind_int(statement, 2, kKindFloat) == SQLITE_OK &&
                sqlite3_bind_double(statement, 3, *real) == SQLITE_OK;
    } else {
        bound = bound && sqlite3_bind_int(statement, 2, kKindString) == SQLITE_OK &&
                BindText(statement, 3, std::get<std::string>(value));
    }
    if (bound) return StepOnce(statement);
    sqlite3_clear_bindings(statement);
    return false;
}

bool PrefsDatabase::RemoveKey(const std::string& key) {
    sqlite3_stmt* statement = remove_.get();
    if (BindText(statement, 1, key)) return StepOnce(statement);
    sqlite3_clear_bindings(statement);
    return false;
}

}  // namespace rumbler
