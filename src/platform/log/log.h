#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rumbler {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine's one log. Lines are UTF-8 text without a trailing newline. Every function is safe to
// call from any thread and before anything else has been set up.
namespace Log {

// Writes one line: to stderr as "[info] text" when at or above the minimum level, to the log file
// with a local time stamp when Info or above, and to the capture buffer when capturing.
void Write(LogLevel level, std::string_view line);

void Debug(std::string_view line);
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

// Writes the warning only the first time `key` is seen in this run; later calls are dropped.
void WarningOnce(std::string_view key, std::string_view line);

// The stderr filter; Info by default. The log file always gets Info and above.
void SetMinimumLevel(LogLevel level);

// Appends to `file` from now on, creating its folder. A file already larger than about 1 MB is
// first renamed to "<file>.1" (replacing an older one), so the log keeps at most two such files.
// Returns false (and logs to stderr) when the file cannot be opened.
bool OpenFile(const std::filesystem::path& file);
void CloseFile();

// Capture for tests, off by default. While on, every line of every level is kept until taken.
void SetCapture(bool on);
std::vector<std::pair<LogLevel, std::string>> TakeCapturedLines();

// "debug", "info", "warning", "error".
std::string_view LevelName(LogLevel level);

}  // namespace Log
}  // namespace rumbler
