#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/storage/pref_value.h"

namespace rumbler {

class PrefsDatabase;

// The key-value preference store. Reads and writes go to an in-memory copy; Flush saves every
// change since the previous flush to the SQLite file in one transaction, so after a crash the
// file holds exactly the state of some flush. Not thread-safe: use it from the game loop.
class Prefs {
  public:
    // Opens or creates the store file and its folder. A file SQLite finds corrupt (or not a
    // database), or that fails its integrity check, is moved aside as
    // "<name>.damaged-YYYYMMDD-HHMMSS" and a fresh store is started; the log says so. Any other
    // failure (I/O, read-only, full disk, a lock) leaves the file where it is: the store lives in
    // memory, every Flush tries the file again and fails while it cannot save (logged). Rows of
    // an unknown kind are copied to "<name>.unknown-<time>.json". Never throws: the game starts.
    static std::unique_ptr<Prefs> Open(const std::filesystem::path& file);
    // A store that never touches disk; Flush succeeds and keeps nothing.
    static std::unique_ptr<Prefs> InMemory();

    ~Prefs();  // flushes
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // A missing key, or one holding another kind, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    // Visible to reads at once, on disk after the next Flush. A key takes the kind it is set with.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const;
    // Whether the key holds a string (rather than nothing, or a number).
    bool HasString(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // False (logged) when the file could not be written; the changes stay pending for the next
    // flush and the file keeps its previous state. While flushes are held it only marks the
    // store for the flush that ReleaseFlushes makes, and answers whether saving worked so far.
    bool Flush();
    // Flushes asked for until the matching ReleaseFlushes are made once, by it: the engine holds
    // them over each frame, so the saves of one frame cost one transaction and one disk sync.
    void HoldFlushes();
    void ReleaseFlushes();
    // False while changes cannot reach the file: it could not be used, or the last flush failed.
    bool savingWorks() const;

    // Every key with its value, in key order: {"key": 1, "other": "text", "volume": 0.5}.
    // Floats appear with their shortest decimal form (0.1f as 0.1).
    nlohmann::ordered_json Dump() const;

  private:
    Prefs(std::unique_ptr<PrefsDatabase> database, PrefMap values);

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, PrefValue value);
    void RetryStore();
    bool Commit();

    std::unique_ptr<PrefsDatabase> database_;  // null for a store in memory
    PrefMap values_;
    // Keys changed since the last flush: written when in values_, removed from the file if not.
    std::set<std::string, std::less<>> dirty_;
    // DeleteAll since the last flush: the flush empties the table before writing dirty_.
    bool removeAll_ = false;
    // The file wanted but not usable yet; tried again at every Flush.
    std::optional<std::filesystem::path> retryFile_;
    // The file became readable again with progress of its own, so this run stays in memory.
    bool lostStore_ = false;
    bool flushFailed_ = false;
    int holds_ = 0;
    bool flushHeld_ = false;  // a Flush came while held
};

}  // namespace rumbler
