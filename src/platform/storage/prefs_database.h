#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/storage/pref_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rumbler {

// The SQLite file behind Prefs: one table prefs(key TEXT PRIMARY KEY, kind INTEGER, value).
// The file runs in WAL mode with synchronous=FULL: each commit appends to the write-ahead log
// and syncs it before returning, so a commit that returned survives a killed process and a power
// loss, and a commit cut short is rolled back whole when the file is next opened.
class PrefsDatabase {
  public:
    enum class OpenStatus {
        Ok,
        // SQLite says the file is corrupt or not a database; moving it aside is the remedy.
        Damaged,
        // The file may be fine but cannot be used now (an I/O error, locked, out of memory or
        // disk space, read-only, or it cannot be created); it must be left alone.
        Unavailable,
    };

    // A row whose kind this version does not know: not loaded, but kept for a copy.
    struct UnknownRow {
        std::string key;
        int kind = 0;
        std::string value;       // the value as text
        std::string problem;     // why it was not loaded
        bool knownKind = false;  // the kind is known but the value does not fit it
    };

    struct Opened {
        std::unique_ptr<PrefsDatabase> database;  // set when status is Ok
        OpenStatus status = OpenStatus::Unavailable;
        std::string problem;  // why, when not Ok
        PrefMap values;       // every stored key, when Ok
        std::vector<UnknownRow> unknown;
    };

    // Opens or creates the file, checks its integrity and reads every key.
    static Opened Open(const std::filesystem::path& file);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // One transaction: every row is removed first when `removeAll`, then each of `keys` is
    // written with its entry in `values`, or removed when `values` has none. On failure nothing
    // changes on disk and `problem` says why.
    bool Commit(bool removeAll, const std::set<std::string, std::less<>>& keys, const PrefMap& values,
                std::string& problem);

  private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    explicit PrefsDatabase(sqlite3* db) : db_(db) {}

    // Pragmas, integrity check, table, statements; false with `result` filled in on failure.
    // `created`: the file did not exist before it was opened.
    bool Prepare(Opened& result, bool created);
    bool LoadAll(Opened& result);
    bool CommitSteps(bool removeAll, const std::set<std::string, std::less<>>& keys, const PrefMap& values);
    bool WriteKey(const std::string& key, const PrefValue& value);
    bool RemoveKey(const std::string& key);

    sqlite3* db_;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
};

}  // namespace rumbler
