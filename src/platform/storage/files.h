#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rumbler {

// The most any whole-file read takes in: far above every file the game writes or ships.
constexpr std::size_t kMaxReadBytes = 64u << 20;

struct FileRead {
    std::optional<std::string> bytes;  // the whole file, when it could be read
    bool missing = false;              // there is no such file (not worth a warning)
    std::string problem;               // why not, otherwise
};

// Reads a whole regular file of at most `maxBytes`. Anything else (a folder, a FIFO, a device
// such as /dev/zero, a file that is too large) is refused without blocking or reading it.
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes = kMaxReadBytes);

// Opens a regular file for reading, refusing anything else (a folder, a FIFO, a device) without
// blocking on it; for files read in pieces. nullptr on failure, with `problem` saying why.
std::FILE* OpenInputFile(const std::filesystem::path& file, std::string* problem = nullptr);

// Opens an output file the user named (a regular file, or a device such as /dev/null) for
// writing, created when missing, emptied unless `append`. Never blocks: a FIFO without a reader
// is refused. nullptr with errno set on failure.
std::FILE* OpenOutputFile(const std::filesystem::path& file, bool append);

// Writes `bytes` to such a file and closes it; false when any byte did not arrive (a full disk,
// /dev/full).
bool WriteOutputFile(const std::filesystem::path& file, std::string_view bytes);

// Whole-file operations inside one root folder. Names are relative paths under the root
// ("prefs.sqlite3", "shells/car1.png"); a name that is empty, absolute, or has a ".." element is
// refused (logged; false or nullopt), so a name from outside cannot reach beyond the root.
class Files {
  public:
    explicit Files(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // True when the name is a regular file (or a link to one).
    bool Exists(std::string_view name) const;
    // The whole file; nullopt when missing, unreadable or not a regular file.
    std::optional<std::string> Read(std::string_view name) const;
    // Replaces the file atomically: the bytes go to a temporary file in the same folder, which is
    // synced and renamed over the old one, so a reader or a crash sees the old or the new file
    // whole. Creates missing folders. False (logged) on failure, with the old file untouched.
    bool Write(std::string_view name, std::string_view bytes);
    // True when the file is gone afterwards, including when it was not there.
    bool Delete(std::string_view name);
    // root / name; an empty path for a refused name.
    std::filesystem::path PathOf(std::string_view name) const;

    // Whether `name` stays inside the root (see above); refuses without logging.
    static bool IsSafeName(std::string_view name);

  private:
    // root / name, or nullopt (logged with `operation`) for a refused name.
    std::optional<std::filesystem::path> Resolve(std::string_view name, std::string_view operation) const;

    std::filesystem::path root_;
};

}  // namespace rumbler
