#include "tutorial/dialogue/dialogue_table.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_paths.h"
#include "platform/log/log.h"

namespace rumbler {

namespace {

std::vector<std::string> Lines(const nlohmann::ordered_json& entry, const char* language) {
    std::vector<std::string> lines;
    auto it = entry.find(language);
    if (it == entry.end() || !it->is_array()) return lines;
    for (const auto& line : *it)
        if (line.is_string() && !line.get_ref<const std::string&>().empty()) lines.push_back(line.get<std::string>());
    return lines;
}

}  // namespace

std::filesystem::path DialogueFile() { return SourceAssetsDir() / "tutorial" / "dialogue.json"; }

std::vector<DialogueEntry> LoadDialogueTable(const std::filesystem::path& file) {
    std::vector<DialogueEntry> table;
    std::ifstream in(file);
    if (!in) {
        Log::Error(file.string() + ": cannot read the dialogue table; no dialogue will show");
        return table;
    }
    nlohmann::ordered_json root;
    try {
        root = nlohmann::ordered_json::parse(in, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error(file.string() + ": " + e.what());
        return table;
    }
    if (!root.is_object()) {
        Log::Error(file.string() + ": the dialogue table must be an object of dialogues");
        return table;
    }
    for (const auto& [key, entry] : root.items()) {
        if (!entry.is_object()) {
            Log::Error(file.string() + ": dialogue \"" + key + "\" is not an object; left out");
            continue;
        }
        DialogueEntry d{key, entry.value("everyTime", false), Lines(entry, "cn"), Lines(entry, "en")};
        if (d.cn.empty() || d.en.empty()) {
            Log::Error(file.string() + ": dialogue \"" + key + "\" needs at least one line in \"cn\" and in \"en\"; left out");
            continue;
        }
        table.push_back(std::move(d));
    }
    return table;
}

}  // namespace rumbler
