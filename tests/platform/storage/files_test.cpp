/*
 * Tests file access confined to a root folder, along with the helpers that read a regular file and
 * write an output file. The fixture captures error log lines, so tests can check that a refusal is
 * logged as well as returned. The failure tests force real system errors, such as a size limit or
 * a full device, and then look at what is left on disk.
 */
#include "platform/storage/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include <set>

#include "platform/log/log.h"
#include "platform/storage/file_size_limit.h"
#include "platform/storage/temp_folder.h"

namespace rumbler {
namespace {
namespace fs = std::filesystem;

// Files rooted one level inside a temporary folder, so that an escape would land in the
// temporary folder where the test can see it.
class FilesTest : public ::testing::Test {
  protected:
    FilesTest() : files(folder.path() / "root") {
        // With lesser levels filtered out, the exact line counts in the tests depend on errors
        // alone.
        Log::SetMinimumLevel(LogLevel::Error);
        Log::SetCapture(true);
    }
    ~FilesTest() override {
        Log::SetCapture(false);
        Log::SetMinimumLevel(LogLevel::Info);
    }

    // Lists names directly inside dir without descending, so a subfolder shows up but its contents
    // do not.
    std::set<std::string> NamesIn(const fs::path& dir) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
        return names;
    }

    // Has to stay above files, because members are initialised in declaration order and the root
    // path is taken from this folder.
    test_support::TempFolder folder;
    Files files;
};

TEST_F(FilesTest, WritesReadsReplacesAndDeletes) {
    // The length is given explicitly because the bytes include a zero, where a plain C string
    // would end after four.
    const std::string png("\x89PNG\0\x01\xff", 7);
    EXPECT_FALSE(files.Exists("a.txt"));
    EXPECT_EQ(files.Read("a.txt"), std::nullopt);

    ASSERT_TRUE(files.Write("a.txt", "one"));
    ASSERT_TRUE(files.Write("a.txt", "two"));
    ASSERT_TRUE(files.Write("shells/蓝色.png", png));
    EXPECT_TRUE(files.Exists("a.txt"));
    EXPECT_EQ(files.Read("a.txt"), "two");
    EXPECT_EQ(files.Read("shells/蓝色.png"), png);
    EXPECT_EQ(files.PathOf("shells/蓝色.png"), folder.path() / "root" / "shells" / "蓝色.png");
    // No temporary files are left beside the written ones.
    EXPECT_EQ(NamesIn(files.root()), (std::set<std::string>{"a.txt", "shells"}));
    EXPECT_FALSE(files.Exists("shells"));
    EXPECT_EQ(files.Read("shells"), std::nullopt);

    EXPECT_TRUE(files.Delete("a.txt"));
    EXPECT_FALSE(files.Exists("a.txt"));
    EXPECT_EQ(files.Read("a.txt"), std::nullopt);
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(files.Delete("a.txt"));
    // Taking exactly one line also shows that reading a missing file and deleting one are not
    // logged as errors.
    EXPECT_EQ(Log::TakeCapturedLines().size(), 1u);  // for reading the folder "shells"
}

TEST_F(FilesTest, RefusesNamesThatLeaveTheRoot) {
    for (const char* name : {"", "../x", "a/../../x", "a/..", "..", "/x", "//x", "x/", "."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.Write(name, "escaped"));
        EXPECT_EQ(files.Read(name), std::nullopt);
        EXPECT_FALSE(files.Exists(name));
        EXPECT_FALSE(files.Delete(name));
        EXPECT_EQ(files.PathOf(name), fs::path());
        // One error line for each of the five calls above, so a refusal by any of them is
        // reported.
        EXPECT_EQ(Log::TakeCapturedLines().size(), 5u);
    }
    // The explicit length of 3 keeps the zero byte in the name; built from a plain C string, the
    // name would be just "a" and valid.
    EXPECT_FALSE(files.Write(std::string_view("a\0b", 3), "escaped"));
    // The folder is still empty, so even the root must not be created before a write is accepted.
    EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{});

    // Dots alone are no reason to refuse: these names stay inside the root. Rejecting a name
    // because it contains ".." would wrongly turn away a..b and ..c.
    for (const char* name : {"./a", "a..b", "sub/./b", "..c"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(files.Write(name, "kept"));
        EXPECT_EQ(files.Read(name), "kept");
    }
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileWhole) {
    const std::string large(64 * 1024, 'n');
    ASSERT_TRUE(files.Write("a.txt", "old"));
    {
        // The inner block lifts the limit before the checks that follow. The 65536 bytes pass the
        // 16-byte limit, so the write breaks off partway, and neither a cut-off a.txt nor a
        // temporary file may remain.
        test_support::FileSizeLimit limit;
        EXPECT_FALSE(files.Write("a.txt", large));
    }
    EXPECT_EQ(files.Read("a.txt"), "old");
    EXPECT_EQ(NamesIn(files.root()), std::set<std::string>{"a.txt"});

    if (geteuid() != 0) {  // root writes into read-only folders
        // Without write permission on the folder no new file can be created in it. The permission
        // is given back below, as removing the folder's entries needs it too.
        fs::permissions(files.root(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(files.Write("a.txt", large));
        fs::permissions(files.root(), fs::perms::owner_all);
        EXPECT_EQ(files.Read("a.txt"), "old");
    }
    EXPECT_FALSE(Log::TakeCapturedLines().empty());
}

TEST(ReadRegularFile, SpecialFilesAreRefusedWithoutBlockingOrReadingThem) {
    test_support::TempFolder folder;
    const auto fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto big = folder.path() / "big";
    std::ofstream(big) << std::string(2000, 'x');
    const struct {
        std::filesystem::path file;
        const char* problem;
    } cases[] = {
        {fifo, "not a regular file"},         // opening it would wait for a writer
        {"/dev/zero", "not a regular file"},  // reading it would never end
        {folder.path(), "it is a folder"},
        {big, "larger than 1000 bytes"},
        {folder.path() / "missing", "No such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const FileRead read = ReadRegularFile(c.file, 1000);
        EXPECT_FALSE(read.bytes);
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
    }
    EXPECT_TRUE(ReadRegularFile(folder.path() / "missing").missing);
    // The limit is inclusive: 2000 bytes pass with a limit of 2000, though the same file was
    // refused at 1000.
    EXPECT_EQ(ReadRegularFile(big, 2000).bytes, std::string(2000, 'x'));
}

TEST(WriteOutputFile, AFullDeviceIsAFailure) {
    // On Linux, writes to /dev/full fail for lack of space, and that error has to reach the
    // result. /dev/null accepts what it is given, so a device is not refused as such.
    EXPECT_FALSE(WriteOutputFile("/dev/full", std::string(100000, 'x')));
    EXPECT_TRUE(WriteOutputFile("/dev/null", "x"));
}

}  // namespace
}  // namespace rumbler
