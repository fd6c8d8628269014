#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/render/sprite.h"

namespace rumbler {

// Sprites from the art folder by name: "engine/sun" is assets/art/engine/sun.svg (or .png,
// .jpg). SVG art is rasterised at the size it is shown: raster sizes go up in steps of √2 of
// its authored size, so a picture shown a little larger reuses its raster and one shown much
// larger gets a sharper one. Each (file, raster size) is rasterised once per run. Art that is
// missing, refused or broken yields a magenta placeholder one world unit square, logged once.
class ArtLibrary {
public:
    static ArtLibrary& Get();
    // Art from `folder` (default: the assets' art/ folder).
    explicit ArtLibrary(std::filesystem::path folder = {});

    // A sprite at least `pixelScale` times its authored pixel size (1 = as authored).
    Sprite Load(std::string_view name, float pixelScale = 1);
    // `sprite` again, re-rasterised if its raster has fewer than `screenPixels` (its on-screen
    // size); sprites not made from SVG art come back unchanged.
    Sprite Sharpen(const Sprite& sprite, Vec2 screenPixels);

    int rasterisations() const { return rasterisations_; }
    int cacheHits() const { return cacheHits_; }
    // Forgets every picture (tests; art edited while running).
    void Clear();

    static constexpr float kMaxRasterSide = 4096;  // pixels

private:
    enum class Kind { Svg, Bitmap, Missing };
    struct Art {
        std::filesystem::path file;
        Kind kind = Kind::Missing;
        Vec2 authoredSize;  // pixels
    };
    std::filesystem::path folder_;
    std::map<std::string, Art, std::less<>> arts_;
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<Texture>> rasters_;
    std::shared_ptr<Texture> placeholder_;
    int rasterisations_ = 0, cacheHits_ = 0;

    Art& Find(std::string_view name);
    Art Resolve(const std::string& name);
    std::shared_ptr<Texture> Raster(const Art& art, int width, int height);
    Sprite Placeholder(std::string_view name);
};

}  // namespace rumbler
