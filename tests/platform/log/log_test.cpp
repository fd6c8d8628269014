/*
 * Checks the logger at its outputs: the lines captured in memory, which take every level, and the
 * log file, which starts at info and is rotated on opening when it has grown large. Log is used
 * through static functions, so its level, capture and open file are shared by the whole process.
 * The fixture therefore sets the level and the capture before each test and resets them
 * afterwards.
 */
#include "platform/log/log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/storage/temp_folder.h"

namespace rumbler {
namespace {

using Lines = std::vector<std::pair<LogLevel, std::string>>;

// Captures for the test's duration and keeps stderr quiet below errors.
class LogTest : public ::testing::Test {
  protected:
    LogTest() {
        Log::SetMinimumLevel(LogLevel::Error);
        Log::SetCapture(true);
    }
    // Sets Info outright instead of restoring a saved level; without this reset the next tests in
    // the process would run with capture on.
    ~LogTest() override {
        Log::SetCapture(false);
        Log::SetMinimumLevel(LogLevel::Info);
    }
};

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so it shows up as a mismatch in the comparison.
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(LogTest, CapturesEveryLevelInOrderWhateverTheStderrFilter) {
    Log::Debug("调试 debug");
    Log::Info("信息");
    Log::Warning("警告");
    Log::Error("错误");
    const Lines expected = {{LogLevel::Debug, "调试 debug"},
                            {LogLevel::Info, "信息"},
                            {LogLevel::Warning, "警告"},
                            {LogLevel::Error, "错误"}};
    EXPECT_EQ(Log::TakeCapturedLines(), expected);
    // Taking the lines also empties the store.
    EXPECT_TRUE(Log::TakeCapturedLines().empty());
}

// The key decides, not the text: "second a" is new wording under a used key and is dropped.
TEST_F(LogTest, WarningOnceWritesEachKeyOnlyTheFirstTime) {
    Log::WarningOnce("log-test-once-a", "first a");
    Log::WarningOnce("log-test-once-a", "second a");
    Log::WarningOnce("log-test-once-b", "first b");
    const Lines expected = {{LogLevel::Warning, "first a"}, {LogLevel::Warning, "first b"}};
    EXPECT_EQ(Log::TakeCapturedLines(), expected);
}

TEST_F(LogTest, FileGetsTimeStampedLinesFromInfoUpAndRotatesWhenLarge) {
    test_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "logs" / "rumbler.log";
    const std::string oldLog(1100 * 1024, 'x');
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so all 1,126,400 bytes are on disk
    // before OpenFile looks at the size.
    std::ofstream(file, std::ios::binary) << oldLog;

    ASSERT_TRUE(Log::OpenFile(file));
    Log::Debug("不写入文件");
    Log::Info("写入 中文");
    Log::Warning("second");
    Log::CloseFile();
    Log::Info("after closing");

    EXPECT_EQ(ReadWhole(folder.path() / "logs" / "rumbler.log.1"), oldLog);
    // regex_match has to cover the whole file, so the debug line or the one logged after closing
    // would make it fail.
    const std::regex expected(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[info\] 写入 中文\n)"
                              R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[warning\] second\n)");
    const std::string written = ReadWhole(file);
    EXPECT_TRUE(std::regex_match(written, expected)) << written;

    // A small file is appended to, not rotated.
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Error("third");
    Log::CloseFile();
    const std::string appended = ReadWhole(file);
    EXPECT_EQ(appended.substr(0, written.size()), written);
    EXPECT_TRUE(appended.ends_with(" [error] third\n")) << appended;
    EXPECT_EQ(ReadWhole(folder.path() / "logs" / "rumbler.log.1"), oldLog);
}

TEST_F(LogTest, AFifoOrAFolderInPlaceOfTheFileIsRefusedWithoutBlocking) {
    test_support::TempFolder folder;
    const auto fifo = folder.path() / "rumbler.log";
    // Opening a FIFO for writing normally waits for a reader, and none comes here, so an ordinary
    // open would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directories(folder.path() / "dir.log");
    for (const auto& file : {fifo, folder.path() / "dir.log"}) {
        EXPECT_FALSE(Log::OpenFile(file)) << file;
        Log::Error("still works");
    }
    auto lines = Log::TakeCapturedLines();
    ASSERT_FALSE(lines.empty());
    // The refusal is logged inside OpenFile, which puts it ahead of the test's own first line.
    EXPECT_NE(lines[0].second.find("cannot open the log file"), std::string::npos);
}

}  // namespace
}  // namespace rumbler
