#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/render/raster_cache.h"
#include "platform/render/sprite.h"

namespace rumbler {

// Sprites from the art folder by name: "engine/sun" is assets/art/engine/sun.svg (or .png,
// .jpg). SVG art is rasterised at the size it is shown: raster sizes go up in steps of √2 of
// its authored size, so a picture shown a little larger reuses its raster and one shown much
// larger gets a sharper one. Each (file, raster size) is rasterised once per run, and with a
// disk cache once per content and size across runs. Art that is missing, refused or broken
// yields a magenta placeholder one world unit square, logged once.
class ArtLibrary {
  public:
    // The process's library: the assets' art, kept rasterised under the user's cache folder.
    static ArtLibrary& Get();
    // Art from `folder` (default: the assets' art/ folder), rasters kept in `disk`.
    explicit ArtLibrary(std::filesystem::path folder = {}, RasterCache disk = RasterCache());

    // Art a frame is about to draw, at least `pixelScale` times its authored size.
    struct Request {
        std::string name;
        float pixelScale = 1;
    };
    // Makes the rasters Load would make for `requests`, on several threads at once, so a frame
    // showing much new art waits for the longest picture rather than for all of them in turn.
    void Prefetch(const std::vector<Request>& requests);

    // A sprite at least `pixelScale` times its authored pixel size (1 = as authored).
    Sprite Load(std::string_view name, float pixelScale = 1);
    // `sprite` again, re-rasterised if its raster has fewer than `screenPixels` (its on-screen
    // size); sprites not made from SVG art come back unchanged.
    Sprite Sharpen(const Sprite& sprite, Vec2 screenPixels);

    // The authored size in pixels of SVG art; {0, 0} for other or missing art.
    Vec2 SvgAuthoredSize(std::string_view name);

    // Decodes (or rasterises at its authored size) one picture file as Load would; "" when it
    // can be shown, otherwise why it cannot.
    static std::string CheckPicture(const std::filesystem::path& file);

    int rasterisations() const { return rasterisations_; }
    int cacheHits() const { return cacheHits_; }
    // Rasters read back from the disk cache instead of being rasterised.
    int diskReads() const { return diskReads_; }
    // Forgets every picture (tests; art edited while running).
    void Clear();
    // Called once a drawn frame: forgets rasters that only the library has held for
    // kForgetAfterFrames frames (art of objects gone, sizes outgrown). The disk cache makes them
    // cheap to load again.
    void ForgetUnused();
    static constexpr int kForgetAfterFrames = 120;
    size_t rasterBytes() const;

    static constexpr float kMaxRasterSide = 4096;  // pixels

  private:
    enum class Kind { Svg, Bitmap, Missing };
    struct Art {
        std::filesystem::path file;
        Kind kind = Kind::Missing;
        Vec2 authoredSize;     // pixels
        uint64_t content = 0;  // key of the file's bytes, for the disk cache (SVG only)
    };
    std::filesystem::path folder_;
    RasterCache disk_;
    std::map<std::string, Art, std::less<>> arts_;
    struct Kept {
        std::shared_ptr<Texture> texture;
        long long lastUsed = 0;  // in ForgetUnused calls
    };
    std::map<std::tuple<std::string, int, int>, Kept> rasters_;
    long long frame_ = 0;
    std::shared_ptr<Texture> placeholder_;
    int rasterisations_ = 0, cacheHits_ = 0, diskReads_ = 0;

    Art& Find(std::string_view name);
    Art Resolve(const std::string& name);
    std::shared_ptr<Texture> Raster(const Art& art, int width, int height);
    // The raster size Load picks for `art` at `pixelScale` (0 × 0 for bitmaps: their own size).
    static std::pair<int, int> RasterSize(const Art& art, float pixelScale);
    // Reads or rasterises one picture; touches no member but the disk cache, so several run at once.
    std::shared_ptr<Texture> Produce(const Art& art, int width, int height, bool& fromDisk) const;
    Sprite Placeholder(std::string_view name);
};

}  // namespace rumbler
