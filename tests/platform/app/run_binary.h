#pragma once
// Runs the game binary in a test and captures what it printed.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace rumbler::testing {

struct RunResult {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// Runs a shell command line, its stderr joined to its stdout.
inline RunResult RunCommand(const std::string& commandLine) {
    const std::string command = commandLine + " 2>&1";
    RunResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) r.output.append(buffer.data(), n);
    int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

inline RunResult RunGame(const std::string& args) {
    return RunCommand("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(RUMBLER_BINARY) + " " + args);
}

inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh, empty folder under the test temp dir.
inline std::filesystem::path FreshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("rumbler-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace rumbler::testing
