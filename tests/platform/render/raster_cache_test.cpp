/*
 * Loads one small SVG through several ArtLibrary objects that share a RasterCache folder, so a
 * raster can pass from one object to the next only as a file. The counters rasterisations() and
 * diskReads() tell which way a Load got its picture. The tests then edit the art, damage the kept
 * file, put a pipe in its place or block the folder, and expect a correct sprite each time. The
 * last test checks that Prefetch leaves its rasters where Load finds them.
 */
#include "platform/render/raster_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "../storage/temp_folder.h"
#include "platform/render/art_library.h"

namespace rumbler {
namespace {

constexpr const char* kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#f80"/></svg>)";

class DiskCachedArt : public ::testing::Test {
  protected:
    test_support::TempFolder art, cache;
    // Declared after cache because its initialiser reads cache.path(), and members are built in
    // order of declaration.
    RasterCache disk{cache.path() / "art"};

    void SetUp() override { std::ofstream(art.path() / "box.svg") << kSquareSvg; }
    // The iterator throws if the folder does not exist, so the tests call this after a Load has
    // stored a raster.
    std::vector<std::filesystem::path> CachedFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(disk.folder())) files.push_back(entry.path());
        return files;
    }
};

TEST_F(DiskCachedArt, ASecondRunReadsTheRasterInsteadOfRasterisingIt) {
    Sprite first;
    {
        ArtLibrary run(art.path(), disk);
        first = run.Load("box", 2);
        EXPECT_EQ(run.rasterisations(), 1);
        EXPECT_EQ(run.diskReads(), 0);
    }
    ASSERT_EQ(CachedFiles().size(), 1u);
    ArtLibrary again(art.path(), disk);
    Sprite second = again.Load("box", 2);
    EXPECT_EQ(again.rasterisations(), 0);
    EXPECT_EQ(again.diskReads(), 1);
    EXPECT_EQ(second.texture->rows(), first.texture->rows());
    EXPECT_FLOAT_EQ(second.worldSize().x, first.worldSize().x);
    // A temporary file never stays behind.
    EXPECT_EQ(CachedFiles().size(), 1u);
}

TEST_F(DiskCachedArt, EditedArtAndOtherSizesAreRasterisedAfresh) {
    // This library is a temporary that dies at the end of the statement, so only the file on disk
    // remains for the next one.
    ArtLibrary(art.path(), disk).Load("box", 1);
    // The new SVG has the same length and picture size as the old one; only the fill differs, so
    // neither length nor size gives the edit away.
    std::ofstream(art.path() / "box.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#08f"/></svg>)";
    ArtLibrary edited(art.path(), disk);
    Sprite blue = edited.Load("box", 1);
    edited.Load("box", 3);
    EXPECT_EQ(edited.rasterisations(), 2);
    EXPECT_EQ(edited.diskReads(), 0);
    // The blue of #08f is 1 and that of #f80 is 0, so a stale raster would fail here.
    EXPECT_GT(blue.texture->GetPixel(5, 5).b, 0.9f);
}

TEST_F(DiskCachedArt, ADamagedFileIsIgnoredAndReplaced) {
    ArtLibrary(art.path(), disk).Load("box", 1);
    const std::filesystem::path file = CachedFiles().at(0);
    const auto size = std::filesystem::file_size(file);
    struct Damage {
        const char* what;
        void (*apply)(const std::filesystem::path&, uintmax_t);
    };
    const Damage damages[] = {
        {"cut short", [](const std::filesystem::path& f, uintmax_t n) { std::filesystem::resize_file(f, n / 2); }},
        {"a pixel changed",
         [](const std::filesystem::path& f, uintmax_t n) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             // Overwrites the third byte from the end, which leaves the length as it was; only a
             // check of the content can notice.
             io.seekp(std::streamoff(n - 3));
             io.put('\x7f');
         }},
        {"foreign bytes", [](const std::filesystem::path& f, uintmax_t) { std::ofstream(f) << "not a raster"; }},
        {"longer", [](const std::filesystem::path& f, uintmax_t) { std::ofstream(f, std::ios::app) << "tail"; }},
    };
    // Each round damages the file that the round before had rewritten, so the kinds of damage do
    // not add up.
    for (const Damage& damage : damages) {
        damage.apply(file, size);
        ArtLibrary run(art.path(), disk);
        Sprite s = run.Load("box", 1);
        EXPECT_EQ(run.diskReads(), 0) << damage.what;
        EXPECT_EQ(run.rasterisations(), 1) << damage.what;
        EXPECT_GT(s.texture->GetPixel(5, 5).r, 0.9f) << damage.what;
        EXPECT_EQ(std::filesystem::file_size(file), size) << damage.what << ": rewritten whole";
    }
}

TEST_F(DiskCachedArt, ASpecialFileInPlaceOfAKeptRasterIsPassedOverWithoutWaitingOnIt) {
    ArtLibrary(art.path(), disk).Load("box", 1);
    const std::filesystem::path file = CachedFiles().at(0);
    std::filesystem::remove(file);
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here, so a plain open would hang the test.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    ArtLibrary run(art.path(), disk);
    EXPECT_TRUE(run.Load("box", 1).valid());
    EXPECT_EQ(run.diskReads(), 0);
    EXPECT_EQ(run.rasterisations(), 1);
}

TEST_F(DiskCachedArt, AnUnwritableCacheOnlyCostsTime) {
    // A regular file at this path makes it impossible to create the folder "art" beneath it.
    std::ofstream(cache.path() / "blocked") << "a file where the folder should be";
    ArtLibrary run(art.path(), RasterCache(cache.path() / "blocked" / "art"));
    EXPECT_TRUE(run.Load("box", 1).valid());
    EXPECT_EQ(run.rasterisations(), 1);
}

TEST(ArtPrefetch, RastersMadeTogetherAreTheOnesLoadUses) {
    ArtLibrary art;
    // Four requests, but the sun is asked for twice and one name has no art, which leaves two
    // rasters to make.
    art.Prefetch({{"engine/sun", 1}, {"engine/car", 3}, {"engine/sun", 1}, {"engine/no-such-picture", 1}});
    EXPECT_EQ(art.rasterisations(), 2);
    Sprite sun = art.Load("engine/sun", 1), car = art.Load("engine/car", 3);
    EXPECT_EQ(art.rasterisations(), 2);
    EXPECT_EQ(art.cacheHits(), 2);
    ArtLibrary alone;
    EXPECT_EQ(alone.Load("engine/car", 3).texture->rows(), car.texture->rows());
}

}  // namespace
}  // namespace rumbler
