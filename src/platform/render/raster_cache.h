#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/render/texture.h"

namespace rumbler {

// Rasterised art kept on disk between runs, one file per (source content, pixel size), so a
// second start reads pixels instead of rasterising SVG again. Files are written under a
// temporary name and renamed into place, so a reader (another process included) sees a whole
// file or none. A file that is short, foreign or fails its checksum counts as missing and is
// overwritten by the next Write. Safe to use from several threads.
class RasterCache {
  public:
    // `folder` empty: nothing is kept (every Read misses, Write does nothing).
    RasterCache() = default;
    explicit RasterCache(std::filesystem::path folder);

    // A key for the content of `file` (its bytes), 0 when it cannot be read.
    static uint64_t ContentKey(const std::filesystem::path& file);

    // The picture stored for `content` rasterised at `width` × `height`, nullptr when missing or
    // unreadable.
    std::shared_ptr<Texture> Read(uint64_t content, int width, int height) const;
    // Stores `texture`, what `content` rasterised at `width` × `height` gave. Failures (a full or
    // read-only disk) are logged once and otherwise ignored: the cache only saves time.
    void Write(uint64_t content, int width, int height, const Texture& texture) const;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path FileFor(uint64_t content, int width, int height) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace rumbler
