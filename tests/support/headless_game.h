#pragma once
// Plays the game headless in a test: each run writes its events and state files beside the
// others in one folder, the runs of a test share that folder's data, and what a run sent and left
// is read back.
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/events_file.h"
#include "platform/app/run_binary.h"

namespace rumbler::testing {

struct HeadlessRun {
    RunResult result;
    nlohmann::json state;                // the state dump, once the run ended well
    std::vector<nlohmann::json> events;  // the events file's lines, in the order their runs began

    // How many times `name` was sent.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events)
            if (e["event"] == name) n += SendsOf(e);
        return n;
    }
    // Whether `name` was sent in `frame` (the first frame of a run of sends counts).
    bool SentIn(const std::string& name, long long frame) const {
        for (const auto& e : events)
            if (e["event"] == name && e["frame"].get<long long>() == frame) return true;
        return false;
    }
    // One name per send, in the order the runs began.
    std::vector<std::string> Sends() const {
        std::vector<std::string> names;
        for (const auto& e : events)
            names.insert(names.end(), static_cast<size_t>(SendsOf(e)), e["event"].get<std::string>());
        return names;
    }
    // The frame in which a driving level started: it announces its end-station machine then.
    int LevelStartFrame() const {
        for (const auto& e : events)
            if (e["event"].get<std::string>().starts_with("终点设施_")) return e["frame"].get<int>();
        return -1;
    }
};

// Runs the game headless with `args`; its events go to dir/name.jsonl, its state to
// dir/name.json and its data to dir/data.
inline HeadlessRun RunHeadless(const std::filesystem::path& dir, const std::string& name, const std::string& args) {
    const auto events = dir / (name + ".jsonl");
    const auto state = dir / (name + ".json");
    HeadlessRun r;
    r.result = RunGame("--headless " + args + " --events " + events.string() + " --state " + state.string() +
                       " --data-dir " + (dir / "data").string());
    if (std::filesystem::exists(events)) r.events = EventLines(events);
    if (r.result.status == 0) r.state = nlohmann::json::parse(ReadText(state));
    return r;
}

// The same, played from `script`, which is written to dir/name.txt as the run's input.
inline HeadlessRun PlayScript(const std::filesystem::path& dir, const std::string& name, const std::string& args,
                              const std::string& script) {
    const auto input = dir / (name + ".txt");
    { std::ofstream(input) << script; }
    return RunHeadless(dir, name, args + " --input " + input.string());
}

// The path of a committed input script.
inline std::string ScriptPath(const std::string& name) {
    return std::string(RUMBLER_TEST_DATA) + "/scripts/" + name;
}

// The lines of an input script with every time moved by `offset` seconds; comments and blank
// lines are left out.
inline std::string ShiftedScript(const std::string& text, double offset) {
    std::istringstream lines(text);
    std::ostringstream out;
    out << std::fixed << std::setprecision(4);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        double t = 0;
        words >> t;
        std::string rest;
        std::getline(words, rest);
        out << t + offset << rest << "\n";
    }
    return out.str();
}

}  // namespace rumbler::testing
