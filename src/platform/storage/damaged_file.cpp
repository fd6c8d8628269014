/*
 * Sets files aside under free, time-stamped names next to the original. Both public functions take
 * their target from FreeName; one renames a file and its side files onto it, the other writes text
 * to it. File system failures come back as an empty optional rather than as exceptions.
 */
#include "platform/storage/damaged_file.h"

#include <ctime>
#include <fstream>
#include <string>
#include <system_error>

namespace rumbler {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

std::string TimeSuffix() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// The first "<file>.<tag>-<time>[-n]<extension>" that neither it nor its side files already use.
fs::path FreeName(const fs::path& file, const std::string& tag, const std::string& extension = "") {
    const std::string base = "." + tag + "-" + TimeSuffix();
    // The first try adds no number: "a.db" gives "a.db.damaged-<time>", then
    // "a.db.damaged-<time>-2" when that is taken.
    for (int number = 1;; ++number) {
        const fs::path candidate =
            WithSuffix(file, (number == 1 ? base : base + "-" + std::to_string(number)) + extension);
        std::error_code error;
        // symlink_status does not follow links, so a dangling link also counts as taken.
        bool taken = fs::exists(fs::symlink_status(candidate, error));
        for (const char* side : kSideFileSuffixes) {
            taken = taken || fs::exists(fs::symlink_status(WithSuffix(candidate, side), error));
        }
        if (!taken) return candidate;
    }
}

}  // namespace

std::optional<fs::path> MoveAsideDamaged(const fs::path& file) {
    const fs::path aside = FreeName(file, "damaged");
    std::error_code error;
    // The main file goes first: if this fails, no side file has moved and the set stays together.
    fs::rename(file, aside, error);
    if (error) return std::nullopt;
    for (const char* side : kSideFileSuffixes) {
        const fs::path sideFile = WithSuffix(file, side);
        if (fs::exists(fs::symlink_status(sideFile, error))) {
            fs::rename(sideFile, WithSuffix(aside, side), error);
            // A side file that stays behind would be read into the fresh store.
            if (error) fs::remove(sideFile, error);
        }
    }
    return aside;
}

std::optional<fs::path> KeepCopyBeside(const fs::path& file, const std::string& tag, const std::string& text) {
    const fs::path copy = FreeName(file, tag, ".json");
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // A failed open, write or closing flush all leave the stream in a failed state, so one test
    // covers them.
    if (out) return copy;
    std::error_code error;
    fs::remove(copy, error);
    return std::nullopt;
}

}  // namespace rumbler
