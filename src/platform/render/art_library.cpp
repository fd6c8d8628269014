/*
 * Finds pictures by name and turns them into sprites, keeping results in two maps: arts_ holds
 * what a name resolved to, misses included, and rasters_ holds textures by file and pixel size.
 * Load goes through Find, RasterSize and Raster, which asks Produce for a texture when the map has
 * none; Produce tries the disk cache before rasterising an SVG. Prefetch fills rasters_ ahead of
 * Load by running Produce on several threads, while the maps are changed only outside that
 * parallel step. ForgetUnused advances the frame count by which rasters age.
 */
#include "platform/render/art_library.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/assets/asset_paths.h"
#include "platform/log/log.h"
#include "platform/render/image_budget.h"
#include "platform/render/image_codec.h"
#include "platform/render/parallel_rows.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace rumbler {

namespace {

// Authored pixels per world unit: a picture authored 200 pixels wide is 2 units wide, whatever its
// raster size.
constexpr float kPixelsPerUnit = 100;
constexpr float kStep = 1.41421356f;  // raster sizes grow by √2
constexpr Color kMagenta{1, 0, 1, 1};

// The size an SVG declares, read from the head of the file, so choosing a raster size needs no
// rasterisation; "" when it declares one within the image budget, otherwise why not.
std::string SvgSizeProblem(const std::filesystem::path& file, Vec2& size) {
    std::string unreadable;
    std::FILE* in = OpenInputFile(file, &unreadable);
    if (!in) return "cannot be read (" + unreadable + ")";
    std::string head(4096, '\0');
    // Cut to the bytes actually read, so a short file leaves no trailing zeros for the parser.
    head.resize(std::fread(head.data(), 1, head.size(), in));
    std::fclose(in);
    const std::optional<SvgSize> declared = DeclaredSvgSize(head);
    if (!declared) return "it declares no usable size";
    // The budget is checked on whole pixels, but `size` keeps the declared fractions, and is set
    // only on success.
    const ImageSize whole = WholePixels(*declared);
    if (std::string problem = ImageSizeProblem(whole.width, whole.height); !problem.empty()) return problem;
    size = {float(declared->width), float(declared->height)};
    return {};
}

// The √2 step at or above `scale`, as a power of √2.
float RasterScale(float scale) {
    if (!(scale > 1e-3f)) scale = 1e-3f;  // also NaN
    // Counts the √2 steps and rounds up: 1.5 is 1.17 steps, so k = 2 and the result is 2.
    // Subtracting 1e-3 keeps rounding noise in the logarithms from pushing an exact step, such as
    // 2, up to the next one.
    float k = std::ceil(std::log(std::max(scale, 1e-3f)) / std::log(kStep) - 1e-3f);
    return std::pow(kStep, k);
}

}  // namespace

ArtLibrary::ArtLibrary(std::filesystem::path folder, RasterCache disk)
    : folder_(folder.empty() ? SourceAssetsDir() / "art" : std::move(folder)), disk_(std::move(disk)) {}

ArtLibrary& ArtLibrary::Get() {
    static ArtLibrary library({}, RasterCache(ResolveCacheFolder() / "art"));
    return library;
}

// Leaves the disk cache, the placeholder and frame_ alone. References obtained from Find are
// invalid afterwards.
void ArtLibrary::Clear() {
    arts_.clear();
    rasters_.clear();
    rasterisations_ = cacheHits_ = diskReads_ = 0;
}

void ArtLibrary::ForgetUnused() {
    ++frame_;
    std::erase_if(rasters_, [this](const auto& entry) {
        const Kept& kept = entry.second;
        // A count of 1 means that only this map holds the texture. A raster last requested at
        // frame 10 can go at frame 131, the first more than 120 later. One still held by a sprite
        // stays however old its lastUsed is.
        return kept.texture.use_count() == 1 && frame_ - kept.lastUsed > kForgetAfterFrames;
    });
}

size_t ArtLibrary::rasterBytes() const {
    size_t bytes = 0;
    for (const auto& [key, kept] : rasters_) bytes += kept.texture->rows().size() * sizeof(Pixel32);
    return bytes;
}

ArtLibrary::Art ArtLibrary::Resolve(const std::string& name) {
    Art art;
    const std::filesystem::path& base = folder_;
    bool hasExtension = std::filesystem::path(name).has_extension();
    for (const char* ext : {"", ".svg", ".png", ".jpg", ".jpeg"}) {
        // A name with an extension is tried only as it stands; one without is tried with each
        // suffix in turn, so sun.svg wins over sun.png.
        if (hasExtension != (*ext == '\0')) continue;
        std::filesystem::path file = ResolveInside(base, name + ext);
        if (file.empty()) break;  // refused: the name leaves the art folder
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        art.file = file;
        std::string e = file.extension().string();
        art.kind = e == ".svg" ? Kind::Svg : Kind::Bitmap;
        return art;
    }
    // Kind stays Missing here; the path is filled in so that warnings can name the file.
    art.file = base / name;
    return art;
}

// The returned reference stays valid while other names are added, because std::map does not move
// its elements. Prefetch relies on this when it keeps pointers to several arts.
ArtLibrary::Art& ArtLibrary::Find(std::string_view name) {
    if (auto it = arts_.find(name); it != arts_.end()) return it->second;
    Art art = Resolve(std::string(name));
    if (art.kind == Kind::Svg) {
        art.content = RasterCache::ContentKey(art.file);
        std::string problem = SvgSizeProblem(art.file, art.authoredSize);
        if (!problem.empty()) {
            Log::WarningOnce("art:" + art.file.string(), "art cannot be used: " + art.file.string() + ": " + problem);
            art.kind = Kind::Missing;
        }
    } else if (art.kind == Kind::Bitmap) {
        // A bitmap's size is known only by decoding it. The texture stays in rasters_ under size 0
        // × 0, the key Load will ask for, so the file is not decoded twice.
        if (auto own = Raster(art, 0, 0))
            art.authoredSize = {float(own->width()), float(own->height())};
        else
            art.kind = Kind::Missing;
    }
    if (art.kind == Kind::Missing)
        Log::WarningOnce("art:" + art.file.string(), "art missing or unreadable: " + art.file.string());
    return arts_.emplace(std::string(name), std::move(art)).first->second;
}

std::shared_ptr<Texture> ArtLibrary::Produce(const Art& art, int width, int height, bool& fromDisk) const {
    const bool svg = art.kind == Kind::Svg;
    fromDisk = false;
    if (svg && width > 0) {
        if (auto kept = disk_.Read(art.content, width, height)) {
            fromDisk = true;
            return kept;
        }
    }
    std::string problem;
    std::shared_ptr<Texture> texture =
        svg ? LoadSvgFile(art.file, width, height, &problem) : LoadImageFile(art.file, &problem);
    // The SVG parser skips what it cannot read, so broken files come out blank rather than failing.
    if (texture && svg &&
        std::all_of(texture->rows().begin(), texture->rows().end(), [](Pixel32 p) { return p.a == 0; })) {
        problem = "it draws nothing";
        texture = nullptr;
    }
    if (!texture)
        Log::WarningOnce("art:" + art.file.string(), "art cannot be used: " + art.file.string() + ": " + problem);
    // Written only after the blank check, so a picture that draws nothing never enters the disk
    // cache.
    if (texture && svg && width > 0) disk_.Write(art.content, width, height, *texture);
    return texture;
}

std::shared_ptr<Texture> ArtLibrary::Raster(const Art& art, int width, int height) {
    auto key = std::make_tuple(art.file.string(), width, height);
    if (auto it = rasters_.find(key); it != rasters_.end()) {
        ++cacheHits_;
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    bool fromDisk = false;
    std::shared_ptr<Texture> texture = Produce(art, width, height, fromDisk);
    // rasterisations_ also counts bitmap decodes and failed attempts made here. Failures are not
    // stored in rasters_, so another call would try again; Find and Load prevent that by marking
    // the art Missing.
    ++(fromDisk ? diskReads_ : rasterisations_);
    if (texture) rasters_[key] = {texture, frame_};
    return texture;
}

std::pair<int, int> ArtLibrary::RasterSize(const Art& art, float pixelScale) {
    if (art.kind != Kind::Svg) return {0, 0};
    float longest = std::max(art.authoredSize.x, art.authoredSize.y);
    // The cap applies to the longer side and keeps the proportions. Art of 200 × 100 at 1.5 gets
    // scale 2 and 400 × 200; art of 3000 × 1000 at 2 is held to 4096 × 1366.
    float scale = std::min(RasterScale(pixelScale), kMaxRasterSide / longest);
    return {std::max(1, int(std::ceil(art.authoredSize.x * scale - 1e-3f))),
            std::max(1, int(std::ceil(art.authoredSize.y * scale - 1e-3f)))};
}

void ArtLibrary::Prefetch(const std::vector<Request>& requests) {
    struct Job {
        const Art* art;
        std::tuple<std::string, int, int> key;
        std::shared_ptr<Texture> made;
        bool fromDisk = false;
    };
    std::vector<Job> jobs;
    for (const Request& request : requests) {
        const Art& art = Find(request.name);
        if (art.kind != Kind::Svg) continue;  // bitmaps were read by Find
        auto [w, h] = RasterSize(art, request.pixelScale);
        auto key = std::make_tuple(art.file.string(), w, h);
        // Two requests may differ in scale yet round to one raster size, so jobs are compared by
        // key; a duplicate would rasterise the same picture twice.
        if (rasters_.contains(key) || std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == key; }))
            continue;
        jobs.push_back({&art, std::move(key), nullptr});
    }
    // Each index writes only to its own Job, and jobs is not resized meanwhile, so the threads
    // need no lock here. Shared maps and counters are updated in the loop after it.
    ParallelRows(int(jobs.size()), 1, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            Job& job = jobs[size_t(i)];
            job.made = Produce(*job.art, std::get<1>(job.key), std::get<2>(job.key), job.fromDisk);
        }
    });
    // What failed is left for Load, which logs it and marks the art missing.
    for (Job& job : jobs) {
        if (!job.made) continue;
        ++(job.fromDisk ? diskReads_ : rasterisations_);
        rasters_[job.key] = {std::move(job.made), frame_};
    }
}

Sprite ArtLibrary::Placeholder(std::string_view name) {
    // Made on first need and shared by all placeholders; 100 pixels at 100 per unit make one world
    // unit.
    if (!placeholder_) placeholder_ = std::make_shared<Texture>(100, 100, kMagenta);
    Sprite s = Sprite::FromTexture(placeholder_, kPixelsPerUnit);
    s.art = std::string(name);
    return s;
}

Sprite ArtLibrary::Load(std::string_view name, float pixelScale) {
    Art& art = Find(name);
    if (art.kind == Kind::Missing) return Placeholder(name);
    auto [w, h] = RasterSize(art, pixelScale);
    auto texture = Raster(art, w, h);
    if (!texture) {
        Log::WarningOnce("art:" + art.file.string(), "art cannot be rasterised: " + art.file.string());
        art.kind = Kind::Missing;  // not tried again every frame
        return Placeholder(name);
    }
    // Pixels per unit grow with the raster, so world size stays put: art authored 200 wide with a
    // 400 wide raster gets 200 pixels per unit and is still 2 units wide.
    Sprite s = Sprite::FromTexture(texture, kPixelsPerUnit * float(texture->width()) / art.authoredSize.x);
    s.art = std::string(name);
    return s;
}

// Uses no library instance, so nothing is cached or counted.
std::string ArtLibrary::CheckPicture(const std::filesystem::path& file) {
    std::string problem;
    std::shared_ptr<Texture> texture;
    if (file.extension() == ".svg") {
        Vec2 size;
        problem = SvgSizeProblem(file, size);
        if (!problem.empty()) return problem;
        // Never enlarges; a picture whose longer side exceeds kMaxRasterSide is shrunk to fit.
        const float scale = std::min(1.f, kMaxRasterSide / std::max(size.x, size.y));
        texture = LoadSvgFile(file, std::max(1, int(std::ceil(size.x * scale - 1e-3f))),
                              std::max(1, int(std::ceil(size.y * scale - 1e-3f))), &problem);
        if (texture && std::all_of(texture->rows().begin(), texture->rows().end(), [](Pixel32 p) { return p.a == 0; }))
            return "it draws nothing";
    } else {
        texture = LoadImageFile(file, &problem);
    }
    return texture ? std::string() : problem;
}

Vec2 ArtLibrary::SvgAuthoredSize(std::string_view name) {
    const Art& art = Find(name);
    return art.kind == Kind::Svg ? art.authoredSize : Vec2{};
}

Sprite ArtLibrary::Sharpen(const Sprite& sprite, Vec2 screenPixels) {
    if (sprite.art.empty() || !sprite.texture) return sprite;
    // The 1% slack avoids a new raster for a hair's difference: a 200 pixel raster is kept up to
    // 202 pixels on screen.
    if (screenPixels.x <= sprite.rect.width * 1.01f && screenPixels.y <= sprite.rect.height * 1.01f) return sprite;
    const Art& art = Find(sprite.art);
    if (art.kind != Kind::Svg) return sprite;
    // The scale is relative to the authored size, not the current raster, and the larger ratio
    // covers both sides.
    float need = std::max(screenPixels.x / art.authoredSize.x, screenPixels.y / art.authoredSize.y);
    Sprite sharper = Load(sprite.art, need);
    // Load knows nothing of the caller's pivot, so it is carried over. A result that is no wider,
    // as when the size cap is already reached, is dropped for the original.
    sharper.pivot = sprite.pivot;
    return sharper.rect.width > sprite.rect.width ? sharper : sprite;
}

}  // namespace rumbler
