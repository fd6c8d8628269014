/*
 * Reads, writes and deletes whole files through POSIX descriptors, so that a file's type can be
 * checked on the open descriptor before its contents are touched. The free functions take a path
 * as given, while the Files methods first pass a name through Resolve, which joins it to the root
 * or refuses it. Files::Write runs CreateTempBeside, WriteAll, fsync, close, rename and SyncFolder
 * in that order, so the final name only ever receives complete bytes.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/log/log.h"

namespace rumbler {
namespace fs = std::filesystem;
namespace {

// Reads errno at the moment of the call, so it must run before close, unlink or anything else that
// may change errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// Writes every byte, retrying short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // If write takes 4096 of 10000 bytes, the view shrinks to the last 5904 and the loop goes
        // round again. Empty input makes no call and succeeds.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// False with errno set on a read error, or with EFBIG when the file grows past `maxBytes`.
bool ReadAll(int fd, std::string& out, std::size_t maxBytes) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // Tested before appending, so `out` never exceeds the limit, and a file of exactly
        // maxBytes passes. The size check in ReadRegularFile is not enough alone, because the file
        // can grow after fstat.
        if (out.size() + static_cast<std::size_t>(got) > maxBytes) {
            errno = EFBIG;
            return false;
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

// Creates a new, uniquely named file beside `target`; returns its descriptor or -1.
int CreateTempBeside(const fs::path& target, fs::path& tempPath) {
    // Shared by all threads; together with the process id it keeps concurrent writers apart, as in
    // "a.png.tmp-812-0" and "a.png.tmp-812-1". A leftover file of the same name makes O_EXCL fail
    // with EEXIST, which moves on to the next number.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = target;
        tempPath += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        // 0666 before the umask, like any file the program creates.
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Makes a rename inside `folder` durable; failure only costs durability, so it is not an error.
void SyncFolder(const fs::path& folder) {
    // fsync on a file covers its contents, not the folder entry that rename changed, so the folder
    // needs its own.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileRead ReadRegularFile(const fs::path& file, std::size_t maxBytes) {
    FileRead result;
    // Non-blocking, so that opening a FIFO cannot wait for a writer; cleared before reading.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // Only ENOENT counts as missing; a permission error, for example, is a problem that
        // Files::Read logs.
        result.missing = errno == ENOENT;
        result.problem = ErrnoText();
        return result;
    }
    struct stat info {};
    std::string bytes;
    // Asks the descriptor rather than the path, so the file checked is the file read even if the
    // name is replaced in between.
    if (::fstat(fd, &info) != 0) {
        result.problem = ErrnoText();
    } else if (!S_ISREG(info.st_mode)) {
        result.problem = S_ISDIR(info.st_mode) ? "it is a folder" : "not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.problem = "larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        bytes.reserve(static_cast<std::size_t>(info.st_size));
        // Bytes are handed over only after end of file, so a partial read is dropped. An empty
        // file gives an empty string, which is distinct from nullopt.
        if (ReadAll(fd, bytes, maxBytes))
            result.bytes = std::move(bytes);
        else
            result.problem = ErrnoText();
    }
    ::close(fd);
    return result;
}

std::FILE* OpenInputFile(const fs::path& file, std::string* problem) {
    auto fail = [problem](std::string why) -> std::FILE* {
        if (problem) *problem = std::move(why);
        return nullptr;
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return fail(ErrnoText());
    struct stat info {};
    std::string why;
    if (::fstat(fd, &info) != 0)
        why = ErrnoText();
    else if (!S_ISREG(info.st_mode))
        why = S_ISDIR(info.st_mode) ? "it is a folder" : "not a regular file";
    // `why` was filled before this close, which could change errno.
    if (!why.empty()) {
        ::close(fd);
        return fail(why);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success the stream owns the descriptor and the caller's fclose closes both; only on
    // failure must it be closed here.
    std::FILE* stream = ::fdopen(fd, "rb");
    if (stream == nullptr) {
        why = ErrnoText();
        ::close(fd);
        return fail(why);
    }
    return stream;
}

std::FILE* OpenOutputFile(const fs::path& file, bool append) {
    // O_TRUNC is left out because emptying waits until fstat has shown what was opened.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (append ? O_APPEND : 0);
    const int fd = ::open(file.c_str(), flags, 0666);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return nullptr;
    }
    // Devices and FIFOs skip this, since ftruncate would fail on them.
    if (S_ISREG(info.st_mode) && !append && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Mode "w" does not truncate in fdopen, unlike in fopen, which is why ftruncate ran above.
    std::FILE* stream = ::fdopen(fd, append ? "a" : "w");
    if (stream == nullptr) ::close(fd);
    return stream;
}

bool WriteOutputFile(const fs::path& file, std::string_view bytes) {
    std::FILE* out = OpenOutputFile(file, false);
    if (out == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fwrite may only fill the stream's buffer, so a full disk can first show up here.
    const bool flushed = std::fflush(out) == 0;
    // fclose stands first in the chain so that it runs even when an earlier step failed.
    return std::fclose(out) == 0 && written && flushed;
}

Files::Files(fs::path root) : root_(std::move(root)) {}

bool Files::IsSafeName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    const fs::path path(name);
    // Joining an absolute path with operator/ would discard root_ altogether.
    if (path.has_root_name() || path.has_root_directory()) return false;
    // Compares whole elements, so "a/../b" is refused while "a..b" passes.
    for (const fs::path& element : path) {
        if (element == "..") return false;
    }
    // A name must end in a file name: "a/" and "a/." name folders.
    const fs::path last = path.filename();
    return !last.empty() && last != ".";
}

std::optional<fs::path> Files::Resolve(std::string_view name, std::string_view operation) const {
    if (IsSafeName(name)) return root_ / fs::path(name);
    Log::Warning("files: refused to " + std::string(operation) + " \"" + std::string(name) +
                 "\": the name must be a relative path without \"..\"");
    return std::nullopt;
}

fs::path Files::PathOf(std::string_view name) const {
    return Resolve(name, "locate").value_or(fs::path());
}

bool Files::Exists(std::string_view name) const {
    const std::optional<fs::path> path = Resolve(name, "look up");
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

std::optional<std::string> Files::Read(std::string_view name) const {
    const std::optional<fs::path> path = Resolve(name, "read");
    if (!path) return std::nullopt;
    FileRead read = ReadRegularFile(*path);
    if (!read.bytes && !read.missing) Log::Warning("files: cannot read " + path->string() + ": " + read.problem);
    return std::move(read.bytes);
}

bool Files::Write(std::string_view name, std::string_view bytes) {
    const std::optional<fs::path> path = Resolve(name, "write");
    if (!path) return false;
    std::error_code error;
    // Existing folders are no error, and the root itself is created here if needed.
    fs::create_directories(path->parent_path(), error);
    if (error) {
        Log::Error("files: cannot create the folder for " + path->string() + ": " + error.message());
        return false;
    }
    fs::path tempPath;
    const int fd = CreateTempBeside(*path, tempPath);
    if (fd < 0) {
        Log::Error("files: cannot create a file beside " + path->string() + ": " + ErrnoText());
        return false;
    }
    // Without the fsync before the rename, a crash could leave the final name on a file whose
    // bytes never reached the disk.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    std::string failure = ok ? "" : ErrnoText();
    // close runs in every case, but its error is recorded only if nothing failed earlier, so the
    // log names the first cause.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = ErrnoText();
    }
    // The temporary file lies in the target's own folder, so the rename replaces the old file in
    // one step.
    if (ok && ::rename(tempPath.c_str(), path->c_str()) != 0) {
        ok = false;
        failure = ErrnoText();
    }
    if (!ok) {
        ::unlink(tempPath.c_str());
        Log::Error("files: cannot write " + path->string() + ": " + failure);
        return false;
    }
    SyncFolder(path->parent_path());
    return true;
}

bool Files::Delete(std::string_view name) {
    const std::optional<fs::path> path = Resolve(name, "delete");
    if (!path) return false;
    // unlink removes a link itself, not the file it points to.
    if (::unlink(path->c_str()) == 0 || errno == ENOENT) return true;
    Log::Error("files: cannot delete " + path->string() + ": " + ErrnoText());
    return false;
}

}  // namespace rumbler
