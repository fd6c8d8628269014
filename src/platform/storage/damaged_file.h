#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rumbler {

// Renames a damaged SQLite file to "<file>.damaged-YYYYMMDD-HHMMSS" (local time; "-2", "-3", ...
// appended when that name is taken), together with its "-wal", "-shm" and "-journal" side files,
// which keep their suffixes so the set can still be opened and examined. Moving the side files
// also keeps a stale log of the old file from being replayed into the fresh one. Returns the new
// path of the main file, or nullopt when it could not be renamed.
std::optional<std::filesystem::path> MoveAsideDamaged(const std::filesystem::path& file);

// Writes `text` to a new file "<file>.<tag>-YYYYMMDD-HHMMSS.json" beside `file` (a free name, as
// above), for a value the game cannot use but must not lose. Returns its path, or nullopt.
std::optional<std::filesystem::path> KeepCopyBeside(const std::filesystem::path& file, const std::string& tag,
                                                    const std::string& text);

}  // namespace rumbler
