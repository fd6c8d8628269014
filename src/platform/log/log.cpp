/*
 * Sends each log line to as many as three places: stderr, an open log file and an in-memory
 * capture buffer. The level functions, WarningOnce and a failed OpenFile all go through Write,
 * which formats the line and then applies each destination's own condition. One shared state holds
 * the settings, the file and the buffer behind one mutex. That mutex is not recursive, so code
 * holding it must let go before calling Write.
 */
#include "platform/log/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <set>
#include <system_error>

namespace rumbler {
namespace {

// A log file larger than this is rotated when opened.
constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

struct LogState {
    std::mutex mutex;
    LogLevel minimumLevel = LogLevel::Info;
    std::FILE* file = nullptr;
    bool capturing = false;
    std::vector<std::pair<LogLevel, std::string>> captured;
    // Keys are only ever added, so a warning stays suppressed until the process ends.
    std::set<std::string, std::less<>> onceKeys;
};

// Never destroyed, so threads and static destructors may still log at exit.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

// "2024-05-01 12:34:56.789", local time.
std::string TimeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The remainder keeps just the part below one second, which strftime cannot print.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    char withMillis[40];
    std::snprintf(withMillis, sizeof withMillis, "%.*s.%03d", static_cast<int>(length), text, static_cast<int>(millis));
    return withMillis;
}

std::string FormatLine(LogLevel level, std::string_view line) {
    std::string text;
    // The longest level name needs 11 extra characters: 1 for the bracket, 7 for "warning", 2 for
    // the closing bracket and space, 1 for the newline.
    text.reserve(line.size() + 12);
    text += '[';
    text += Log::LevelName(level);
    text += "] ";
    text += line;
    text += '\n';
    return text;
}

// The file for appending, or nullptr when it is not a regular file: a FIFO or a device there must
// neither block the start nor take the log.
std::FILE* OpenRegularForAppend(const std::filesystem::path& file) {
    // Without O_NONBLOCK, opening a FIFO that has no reader would wait here; O_NOCTTY keeps a
    // terminal from becoming the process's controlling one.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) return nullptr;
    struct stat info {};
    // Checking the open descriptor, not the path, means the answer is about the very file that
    // will be written.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success the stream owns the descriptor and fclose releases both; only on failure must it
    // be closed here.
    std::FILE* stream = ::fdopen(fd, "a");
    if (stream == nullptr) ::close(fd);
    return stream;
}

// The caller must already hold the state's mutex.
void CloseFileLocked(LogState& state) {
    if (state.file != nullptr) {
        std::fclose(state.file);
        state.file = nullptr;
    }
}

}  // namespace

namespace Log {

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "unknown";
}

void Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    // Formatted before locking, so other threads wait only for the output itself.
    const std::string text = FormatLine(level, line);
    std::lock_guard lock(state.mutex);
    if (level >= state.minimumLevel) {
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
    // The minimum level plays no part here: Debug lines stay out of the file even when stderr
    // shows them.
    if (state.file != nullptr && level >= LogLevel::Info) {
        const std::string stamped = TimeStamp() + ' ' + text;
        std::fwrite(stamped.data(), 1, stamped.size(), state.file);
        // Flushed per line so that the lines before a crash are in the file.
        std::fflush(state.file);
    }
    if (state.capturing) {
        state.captured.emplace_back(level, std::string(line));
    }
}

void Debug(std::string_view line) {
    Write(LogLevel::Debug, line);
}
void Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
void Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
void Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

void WarningOnce(std::string_view key, std::string_view line) {
    LogState& state = State();
    {
        std::lock_guard lock(state.mutex);
        // Testing and recording the key in one locked step lets just one of several racing threads
        // go on. The block then ends the lock, because Write takes the same mutex.
        if (!state.onceKeys.emplace(key).second) return;
    }
    Write(LogLevel::Warning, line);
}

void SetMinimumLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.minimumLevel = level;
}

bool OpenFile(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    LogState& state = State();
    std::unique_lock lock(state.mutex);
    // The previous file is closed first, so a failed open leaves no log file in use.
    CloseFileLocked(state);
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    const std::uintmax_t size = fs::file_size(file, error);
    // A missing file sets the error and skips rotation. A file of exactly 1048576 bytes is kept,
    // one byte more is rotated. If the rename fails, lines are appended to the large file.
    if (!error && size > kRotateBytes) {
        fs::path older = file;
        older += ".1";
        fs::rename(file, older, error);
    }
    state.file = OpenRegularForAppend(file);
    if (state.file != nullptr) return true;
    // Write locks the same mutex and would deadlock if it were still held.
    lock.unlock();
    Write(LogLevel::Error, "cannot open the log file " + file.string() + " (it must be a regular file)");
    return false;
}

void CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    CloseFileLocked(state);
}

void SetCapture(bool on) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.capturing = on;
    // Turning capture off discards lines not yet taken.
    if (!on) state.captured.clear();
}

std::vector<std::pair<LogLevel, std::string>> TakeCapturedLines() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Empties the buffer but leaves capturing as it was, so later lines start a new batch.
    return std::exchange(state.captured, {});
}

}  // namespace Log
}  // namespace rumbler
