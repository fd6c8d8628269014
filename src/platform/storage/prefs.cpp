/*
 * Serves preferences from a map in memory and saves the changed keys to a database in batches.
 * Setters and deletions change values_ and note what changed in dirty_ or removeAll_; Commit
 * passes these to the database and clears the marks once the write succeeds. Without a database
 * the same calls work on memory alone, and Commit first tries again to open the file in
 * retryFile_. Flush goes straight to Commit unless a hold is active, in which case the outermost
 * ReleaseFlushes does it.
 */
#include "platform/storage/prefs.h"

#include <charconv>
#include <system_error>

#include "platform/log/log.h"
#include "platform/storage/damaged_file.h"
#include "platform/storage/prefs_database.h"

namespace rumbler {
namespace fs = std::filesystem;
namespace {

using OpenStatus = PrefsDatabase::OpenStatus;

// The double nearest to the float's shortest decimal form, so 0.1f dumps as 0.1 rather than
// 0.10000000149011612.
double ShortestDouble(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double nearest = value;
    // to_chars wrote the fewest digits that read back as the same float; parsing them as a double
    // drops the float's rounding error, which plain widening would show.
    if (written.ec == std::errc()) std::from_chars(text, written.ptr, nearest);
    return nearest;
}

// Opens the file and, if it is damaged, moves it aside and opens the same path once more. The
// second result is returned unchecked, so callers must still look at its status.
PrefsDatabase::Opened OpenRepairing(const fs::path& file) {
    PrefsDatabase::Opened opened = PrefsDatabase::Open(file);
    if (opened.status != OpenStatus::Damaged) return opened;
    const std::optional<fs::path> aside = MoveAsideDamaged(file);
    if (!aside) {
        // The damaged file still occupies the path, so no fresh store is started there.
        opened.status = OpenStatus::Unavailable;
        opened.problem += "; it could not be moved aside";
        return opened;
    }
    Log::Error("prefs: the store " + file.string() + " was damaged (" + opened.problem + "); moved it aside as " +
               aside->filename().string() + " and started a fresh store");
    return PrefsDatabase::Open(file);
}

// Rows of a kind this version cannot read, or whose value does not fit their kind, are not loaded, so a fresh value may
// later replace them: their text is kept in a file beside the store first. Returns whether the copy was written.
bool KeepUnknownRows(const fs::path& file, const std::vector<PrefsDatabase::UnknownRow>& rows) {
    if (rows.empty()) return true;
    nlohmann::ordered_json copy = nlohmann::ordered_json::object();
    for (const auto& row : rows) copy[row.key] = {{"kind", row.kind}, {"value", row.value}};
    // The replace handler substitutes invalid UTF-8; the default one would make dump throw on such
    // a value.
    const auto kept =
        KeepCopyBeside(file, "unknown", copy.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    for (const auto& row : rows)
        Log::Error("prefs: key \"" + row.key + "\" has " + row.problem + "; " +
                   (kept ? "kept it in " + kept->filename().string() : std::string("could not keep a copy")));
    return kept.has_value();
}

}  // namespace

Prefs::Prefs(std::unique_ptr<PrefsDatabase> database, PrefMap values)
    : database_(std::move(database)), values_(std::move(values)) {}

Prefs::~Prefs() {
    // Commit rather than Flush, so pending changes are written even while a hold is active.
    Commit();
}

std::unique_ptr<Prefs> Prefs::Open(const fs::path& file) {
    try {
        std::error_code error;
        // The error code only prevents a throw; if the folder is still missing, opening the file
        // fails and is logged.
        if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
        PrefsDatabase::Opened opened = OpenRepairing(file);
        const bool copied = KeepUnknownRows(file, opened.unknown);
        if (opened.status == OpenStatus::Ok) {
            // Rows in opened.unknown are absent from values_, so a dirty mark added below makes
            // Commit delete the row, unless the key is set again first.
            std::unique_ptr<Prefs> prefs(new Prefs(std::move(opened.database), std::move(opened.values)));
            // A value that does not fit its own kind is removed at the next save once its copy
            // is kept, so it is not copied again at every start; rows of a kind a newer version
            // may read stay.
            for (const auto& row : opened.unknown)
                if (copied && row.knownKind) prefs->dirty_.insert(row.key);
            return prefs;
        }
        Log::Error("prefs: cannot use the store " + file.string() + " (" + opened.problem +
                   "); it is left as it is, preferences are kept in memory and saving is tried "
                   "again at every save");
    } catch (const std::exception& failure) {
        Log::Error("prefs: cannot open the store " + file.string() + ": " + failure.what() +
                   "; preferences are kept in memory and saving is tried again at every save");
    }
    // Reached after a bad status as well as an exception. Setting retryFile_ is what makes Commit
    // retry the file and report failure, where a plain InMemory store reports success.
    std::unique_ptr<Prefs> prefs = InMemory();
    prefs->retryFile_ = file;
    return prefs;
}

std::unique_ptr<Prefs> Prefs::InMemory() {
    return std::unique_ptr<Prefs>(new Prefs(nullptr, PrefMap()));
}

// Null for a missing key and for one of another kind: GetInt on a key set by SetFloat gives the
// fallback, not a converted number. The pointer refers into values_, so use it before the key
// changes.
template <class T>
const T* Prefs::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : fallback;
}

void Prefs::Set(std::string_view key, PrefValue value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    // Marked even if the value is the same as before, so the next commit writes it again.
    dirty_.emplace(key);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

bool Prefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool Prefs::HasString(std::string_view key) const {
    return Find<std::string>(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    dirty_.emplace(key);
}

void Prefs::DeleteAll() {
    values_.clear();
    // removeAll_ covers the earlier marks. Keys set afterwards are marked anew: set a, DeleteAll,
    // set b leaves only b.
    dirty_.clear();
    removeAll_ = true;
}

bool Prefs::Flush() {
    if (holds_ == 0) return Commit();
    flushHeld_ = true;
    return savingWorks();
}

void Prefs::HoldFlushes() {
    ++holds_;
}

void Prefs::ReleaseFlushes() {
    // Ignores a release without a hold, which also keeps the count from going negative. With two
    // nested holds the first release lowers it to 1 and returns; the second may commit.
    if (holds_ == 0 || --holds_ > 0 || !flushHeld_) return;
    flushHeld_ = false;
    Commit();
}

bool Prefs::Commit() {
    // May fill database_, in which case this same call goes on to save everything RetryStore
    // marked.
    if (database_ == nullptr && retryFile_) RetryStore();
    if (database_ == nullptr) {
        // The marks are not needed in memory: RetryStore adopts only an empty store and then marks
        // every key, so no deletion has to be carried over.
        dirty_.clear();
        removeAll_ = false;
        if (!retryFile_ && !lostStore_) return true;
        Log::Error("prefs: progress cannot be saved right now; it is kept in memory");
        flushFailed_ = true;
        return false;
    }
    // With nothing pending no transaction starts, yet flushFailed_ is still cleared below, as when
    // a store is adopted while values_ is empty.
    if (removeAll_ || !dirty_.empty()) {
        std::string problem;
        if (!database_->Commit(removeAll_, dirty_, values_, problem)) {
            Log::Error("prefs: saving failed, will retry at the next flush: " + problem);
            flushFailed_ = true;
            return false;
        }
    }
    dirty_.clear();
    removeAll_ = false;
    flushFailed_ = false;
    return true;
}

bool Prefs::savingWorks() const {
    // The retryFile_ test makes this false right after a failed Open, before any flush has set
    // flushFailed_.
    return !flushFailed_ && (database_ != nullptr || (!retryFile_ && !lostStore_));
}

// A store that could not be used at the start is adopted once it opens, but only while it holds
// nothing: a store with progress of its own is never overwritten by this run's memory.
void Prefs::RetryStore() {
    PrefsDatabase::Opened opened = OpenRepairing(*retryFile_);
    if (opened.status != OpenStatus::Ok) return;
    if (!opened.values.empty() || !opened.unknown.empty()) {
        Log::Error("prefs: the store " + retryFile_->string() +
                   " can be read again; it keeps its own progress, and this run's changes stay in memory");
        // Ends the retries for good; lostStore_ then keeps Commit and savingWorks answering false,
        // as both would otherwise take this for an InMemory store.
        retryFile_.reset();
        lostStore_ = true;
        return;
    }
    Log::Info("prefs: the store " + retryFile_->string() + " can be used again");
    database_ = std::move(opened.database);
    retryFile_.reset();
    // Includes keys whose marks earlier commits cleared while there was no database.
    for (const auto& entry : values_) dirty_.insert(entry.first);
}

nlohmann::ordered_json Prefs::Dump() const {
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    // The map iterates in key order and ordered_json keeps insertion order, so the dump is sorted.
    for (const auto& [key, value] : values_) {
        if (const int* number = std::get_if<int>(&value)) {
            dump[key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            dump[key] = ShortestDouble(*real);
        } else {
            dump[key] = std::get<std::string>(value);
        }
    }
    return dump;
}

}  // namespace rumbler
