#pragma once
// Reads the --events file of a test run. A folded line stands for "count" sends of its event, and
// a long run's line comes after the sends made while it lasted, so the lines are put back in the
// order their runs began.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/run_binary.h"

namespace rumbler::testing {

inline std::vector<nlohmann::json> EventLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::istringstream lines(ReadText(file));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a["frame"].template get<long long>() < b["frame"].template get<long long>();
    });
    return out;
}

inline int SendsOf(const nlohmann::json& line) {
    return line.value("count", 1);
}

// One name per send, in the order the runs began.
inline std::vector<std::string> EventSends(const std::filesystem::path& file) {
    std::vector<std::string> names;
    for (const auto& line : EventLines(file))
        names.insert(names.end(), static_cast<size_t>(SendsOf(line)), line["event"].get<std::string>());
    return names;
}

}  // namespace rumbler::testing
