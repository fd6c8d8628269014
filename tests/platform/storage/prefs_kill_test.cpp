// A store written by a process that is killed at a random moment opens sound, holding at least
// every flush the process had reported as done.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/log/log.h"
#include "platform/storage/prefs.h"
#include "platform/storage/temp_folder.h"

namespace rumbler {
namespace {
namespace fs = std::filesystem;

// Changes with n, so a store mixing two flushes is caught.
std::string LongValue(int n) {
    return std::string(3000, static_cast<char>('a' + n % 26)) + std::to_string(n);
}

// The forked writer: flushes n = previous + 1, + 2, ... and reports each n once its flush has
// returned. Runs until killed; leaves with _exit so nothing of the test framework runs in it.
[[noreturn]] void RunWriter(const fs::path& file, int reportFd) {
    Log::SetMinimumLevel(LogLevel::Error);
    Log::SetCapture(false);
    std::unique_ptr<Prefs> prefs = Prefs::Open(file);
    for (int n = prefs->GetInt("n") + 1;; ++n) {
        prefs->SetInt("n", n);
        prefs->SetString("long", LongValue(n));
        if (!prefs->Flush()) _exit(3);
        if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
    }
}

// Reads reports until `count` arrived (or, with count < 0, until the writer is gone); returns how
// many arrived and keeps the last in `last`.
int ReadReports(int fd, int count, int& last) {
    int got = 0;
    for (int n = 0; count < 0 || got < count; ++got) {
        if (read(fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) break;
        last = n;
    }
    return got;
}

TEST(PrefsKillTest, KilledWriterLeavesEveryReportedFlush) {
    test_support::TempFolder folder;
    const fs::path file = folder.path() / "prefs.sqlite3";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    Log::SetCapture(true);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            RunWriter(file, pipeFds[1]);
        }
        close(pipeFds[1]);

        int reported = -1;
        const int wanted = std::uniform_int_distribution(20, 200)(random);
        EXPECT_EQ(ReadReports(pipeFds[0], wanted, reported), wanted) << "the writer stopped";
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 2000)(random)));
        kill(child, SIGKILL);
        ReadReports(pipeFds[0], -1, reported);
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer exited with " << WEXITSTATUS(status);

        const auto prefs = Prefs::Open(file);
        const int stored = prefs->GetInt("n");
        EXPECT_GE(stored, reported);
        EXPECT_EQ(prefs->GetString("long"), LongValue(stored));
        EXPECT_TRUE(Log::TakeCapturedLines().empty()) << "the store was repaired";
    }
    Log::SetCapture(false);
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);
    }
}

}  // namespace
}  // namespace rumbler
