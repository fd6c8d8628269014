/*
 * Turns a sound resource path into a file by dropping the optional prefix, resolving the rest
 * inside each folder in turn and looking there for a sound file of that name. The first folder
 * with a match wins, even if a later one holds a preferred extension.
 */
#include "platform/audio/clip_locator.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "platform/assets/asset_paths.h"

namespace rumbler {

namespace {

constexpr std::string_view kAudioPrefix = "Audio/";
// In order of preference when one name has several files.
constexpr std::array<std::string_view, 8> kSoundExtensions = {".wav",  ".ogg",  ".flac", ".mp3",
                                                              ".opus", ".aiff", ".voc",  ".mid"};

std::string_view WithoutPrefix(std::string_view path) {
    if (path.starts_with(kAudioPrefix)) path.remove_prefix(kAudioPrefix.size());
    return path;
}

// Rank of a sound extension, or kSoundExtensions.size() for anything else.
size_t ExtensionRank(const std::filesystem::path& file) {
    // Compared exactly, so ".WAV" in capitals is not a sound extension.
    auto ext = file.extension().string();
    auto it = std::find(kSoundExtensions.begin(), kSoundExtensions.end(), ext);
    return static_cast<size_t>(it - kSoundExtensions.begin());
}

std::filesystem::path FindInFolder(const std::filesystem::path& stemPath) {
    std::error_code ec;
    // A path that already names its extension, such as "Audio/x.ogg", is taken as it is, even with
    // an "x.wav" beside it.
    if (std::filesystem::is_regular_file(stemPath, ec) && ExtensionRank(stemPath) < kSoundExtensions.size())
        return stemPath;
    std::filesystem::path best;
    size_t bestRank = kSoundExtensions.size();
    const auto wanted = stemPath.filename();
    // With ec, a folder that does not exist gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(stemPath.parent_path(), ec)) {
        // The stem drops only the last extension: "step.v2.ogg" answers to "step.v2", not to
        // "step".
        if (!entry.is_regular_file(ec) || entry.path().stem() != wanted) continue;
        size_t rank = ExtensionRank(entry.path());
        // Other file types rank equal to the starting value and so can't win.
        if (rank < bestRank) {
            best = entry.path();
            bestRank = rank;
        }
    }
    return best;
}

}  // namespace

bool IsSafeClipPath(std::string_view resourcePath) {
    // Uses the same ResolveInside as LocateClipFile; only whether its result is empty matters
    // here.
    return !ResolveInside("x", WithoutPrefix(resourcePath)).empty();
}

std::filesystem::path LocateClipFile(const std::vector<std::filesystem::path>& folders, std::string_view resourcePath) {
    std::string_view relative = WithoutPrefix(resourcePath);
    for (const auto& folder : folders) {
        auto stemPath = ResolveInside(folder, relative);
        // A refused path ends the whole search instead of moving on to the next folder.
        if (stemPath.empty()) return {};
        if (auto found = FindInFolder(stemPath); !found.empty()) return found;
    }
    return {};
}

}  // namespace rumbler
