// Whole runs against hostile surroundings: special files, full devices and stop signals.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/app/run_binary.h"

// POSIX leaves it to the program to declare environ. RunStopped() passes it on, so the child sees
// the SDL drivers chosen with setenv.
extern char** environ;

namespace rumbler {
namespace {

using testing::FreshDir;
using testing::ReadText;
using testing::RunGame;

TEST(HostileRun, OutputsThatCannotBeWrittenFailTheRunInsteadOfPassingSilently) {
    auto dir = FreshDir("full");
    const std::string data = " --data-dir " + (dir / "data").string();
    // Opening /dev/full works and only writing to it fails, with "no space left", so the game has
    // to notice errors at write time. Each output option gets its own run, so one failure cannot
    // hide another that goes unreported.
    for (const std::string args :
         {"--headless --frames 5 --events /dev/full", "--headless --frames 5 --state /dev/full",
          "--headless --frames 5 --screenshot 0:/dev/full", "--headless --frames 5 --record /dev/full"}) {
        auto r = RunGame(args + data);
        EXPECT_EQ(r.status, 1) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("/dev/full"), std::string::npos) << r.output;
    }
}

TEST(HostileRun, AFifoInPlaceOfTheLogDoesNotStopTheGameFromStarting) {
    auto dir = FreshDir("fifo");
    std::filesystem::create_directories(dir / "data");
    // A plain blocking open of a FIFO for writing waits until some reader opens it, and here there
    // is none, so such an open would hang the run.
    ASSERT_EQ(mkfifo((dir / "data" / "rumbler.log").c_str(), 0600), 0);
    auto r = RunGame("--headless --frames 5 --state " + (dir / "s.json").string() + " --data-dir " +
                     (dir / "data").string());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("cannot open the log file"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "s.json"));
}

// The signal is sent while the child still blocks it (the mask is inherited), so it is pending
// when the game starts and is taken as soon as the game can stop cleanly: no timing involved.
int RunStopped(const std::vector<std::string>& args, int signal) {
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which outlive the spawn. The cast is needed
    // because argv is an array of non-const char pointers, and it must end with a null pointer.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, signal);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &blocked);
    // The mask set above counts only with this flag. Without it the child would inherit the test's
    // own mask, and the signal could kill it before the game is ready.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    // posix_spawn returns an error number instead of a child to wait for; -1 cannot be mistaken
    // for an exit status.
    if (spawned != 0) return -1;
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by the signal gives 128 plus the signal number, as in a shell: 143 for
    // SIGTERM. So only a real clean exit gives 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(HostileRun, TermAndInterruptStopAHeadlessRunCleanlyWithItsStateAndSavedKeys) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        // FreshDir empties the folder, so the SIGINT pass cannot read the state or saved keys left
        // by the SIGTERM pass.
        auto dir = FreshDir("signal");
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The run is asked to last 86400 seconds, so status 0 after a short time means the signal
        // ended it cleanly.
        const int status =
            RunStopped({RUMBLER_BINARY, "--headless", "--seconds", "86400", "--scene", "DriveCar", "--node", "1",
                        "--state", (dir / "s.json").string(), "--data-dir", (dir / "data").string()},
                       signal);
        EXPECT_EQ(status, 0);
        auto state = nlohmann::json::parse(ReadText(dir / "s.json"));
        EXPECT_LT(state["frames"].get<long long>(), 60 * 60) << "it stopped long before the hour";
        // The chosen node was written to the store, so the flush at the end happened.
        auto again = RunGame("--headless --frames 1 --state " + (dir / "t.json").string() + " --data-dir " +
                             (dir / "data").string());
        ASSERT_EQ(again.status, 0) << again.output;
        // This second run was given no --node, so the 1 can only come from the data folder the
        // stopped run left behind.
        EXPECT_EQ(nlohmann::json::parse(ReadText(dir / "t.json"))["prefs"]["PlayerSetLevel"], 1);
    }
}

}  // namespace
}  // namespace rumbler
