#include "core/state/progress_repair.h"

#include <optional>
#include <set>

#include "core/state/progression_tables.h"

namespace rumbler {
namespace {

constexpr int kMachineVariants = 4;

// The problem with one stored node, or "" when it can be kept.
std::string NodeProblem(const LevelProperty& node, const std::set<int>& seen) {
    if (node.id < 1 || node.id > kMapNodeCount) return "node id " + std::to_string(node.id) + " is not 1 to 45";
    if (seen.count(node.id)) return "node " + std::to_string(node.id) + " appears twice";
    if (node.setLevel < 0 || node.setLevel > kMapNodeCount)
        return "node " + std::to_string(node.id) + " has content level " + std::to_string(node.setLevel);
    if (node.machine < -1 || node.machine >= kMachineVariants)
        return "node " + std::to_string(node.id) + " has machine " + std::to_string(node.machine);
    return {};
}

void Note(std::string& problem, const std::string& what) {
    if (what.empty()) return;
    if (!problem.empty()) problem += "; ";
    problem += what;
}

// The stored nodes that can be kept, by id; `problem` collects what was wrong with the others.
std::map<int, LevelProperty> ValidNodes(const nlohmann::ordered_json& stored, std::string& problem) {
    std::map<int, LevelProperty> valid;
    const auto list = stored.is_object() ? stored.find("levels") : stored.end();
    if (!stored.is_object() || list == stored.end() || !list->is_array()) {
        Note(problem, "it has no list \"levels\"");
        return valid;
    }
    std::set<int> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        try {
            const LevelProperty node = FromJson<LevelProperty>((*list)[i]);
            const std::string wrong = NodeProblem(node, seen);
            Note(problem, wrong);
            if (wrong.empty()) valid.emplace(node.id, node);
            seen.insert(node.id);
        } catch (const JsonRecordError& error) {
            Note(problem, "levels[" + std::to_string(i) + "]: " + error.what());
        }
    }
    return valid;
}

// Parses `text`, or notes why it cannot be parsed and answers nullopt.
std::optional<nlohmann::ordered_json> ParseStored(std::string_view text, std::string& problem) {
    if (FindTooDeepNesting(text)) {
        Note(problem, "nested deeper than " + std::to_string(kMaxJsonNesting) + " levels");
        return std::nullopt;
    }
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::exception& error) {
        Note(problem, json_record_detail::ProblemText(error));
    }
    return std::nullopt;
}

// A text that no longer parses as a whole (a flipped byte, a cut write) still holds its entries:
// each is a flat {…} without braces inside, so every span from a "{" to the next "}" that parses
// as an object is taken back, under `listKey`, for the entry checks to judge.
nlohmann::ordered_json SalvageEntries(std::string_view text, const char* listKey) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    std::size_t open = std::string_view::npos;  // the last "{" not yet closed, past the first
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '{') {
            open = i;
        } else if (text[i] == '}' && open != std::string_view::npos) {
            auto entry = nlohmann::ordered_json::parse(text.substr(open, i - open + 1), nullptr, false);
            if (entry.is_object()) list.push_back(std::move(entry));
            open = std::string_view::npos;
        }
    }
    return nlohmann::ordered_json{{listKey, std::move(list)}};
}

// The stored text parsed, or what could be salvaged from it when it does not parse.
std::optional<nlohmann::ordered_json> ParseOrSalvage(std::string_view text, const char* listKey, std::string& problem) {
    if (auto stored = ParseStored(text, problem)) return stored;
    if (FindTooDeepNesting(text)) return std::nullopt;
    return SalvageEntries(text, listKey);
}

// The stored entries that can be kept, in their order; `problem` collects what was wrong.
GetMatters ValidMatters(const nlohmann::ordered_json& stored, std::string& problem) {
    GetMatters valid;
    const auto list = stored.is_object() ? stored.find("getmatters") : stored.end();
    if (!stored.is_object() || list == stored.end() || !list->is_array()) {
        Note(problem, "it has no list \"getmatters\"");
        return valid;
    }
    std::set<int> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        try {
            const GetMatter entry = FromJson<GetMatter>((*list)[i]);
            if (seen.insert(entry.index).second)
                valid.getmatters.push_back(entry);
            else
                Note(problem, "collectible " + std::to_string(entry.index) + " appears twice");
        } catch (const JsonRecordError& error) {
            Note(problem, "getmatters[" + std::to_string(i) + "]: " + error.what());
        }
    }
    return valid;
}

}  // namespace

CheckedRecord<Levels> CheckLevels(std::string_view text, const std::map<int, std::vector<int>>& openLevelList) {
    CheckedRecord<Levels> checked;
    const std::optional<nlohmann::ordered_json> stored = ParseOrSalvage(text, "levels", checked.problem);
    std::map<int, LevelProperty> valid;
    if (stored) valid = ValidNodes(*stored, checked.problem);
    const Levels fresh(kMapNodeCount);
    checked.record = fresh;
    for (LevelProperty& node : checked.record.levels)
        if (auto found = valid.find(node.id); found != valid.end()) node = found->second;
    if (stored && valid.size() < fresh.levels.size())
        Note(checked.problem,
             std::to_string(fresh.levels.size() - valid.size()) + " of the 45 nodes are missing or unusable");
    checked.repaired = !checked.problem.empty();
    if (!checked.repaired) return checked;
    checked.record.levels.front().isOpen = true;
    for (const LevelProperty& node : std::vector<LevelProperty>(checked.record.levels)) {
        if (node.setLevel == 0) continue;
        if (auto opens = openLevelList.find(node.id); opens != openLevelList.end())
            for (int next : opens->second) checked.record.SetOpen(next);
    }
    return checked;
}

CheckedRecord<GetMatters> CheckMatters(std::string_view text) {
    CheckedRecord<GetMatters> checked;
    if (const auto stored = ParseOrSalvage(text, "getmatters", checked.problem))
        checked.record = ValidMatters(*stored, checked.problem);
    checked.repaired = !checked.problem.empty();
    return checked;
}

}  // namespace rumbler
