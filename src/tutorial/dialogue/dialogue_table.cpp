/*
 * Turns the dialogue JSON into a list of entries that each hold at least one line in both
 * languages. Failure has two levels: a file that cannot be read or parsed, or whose root is not an
 * object, yields an empty list, while a bad dialogue is logged and skipped so the rest still load.
 */
#include "tutorial/dialogue/dialogue_table.h"

#include <nlohmann/json.hpp>

#include "platform/assets/asset_paths.h"
#include "platform/log/log.h"
#include "platform/storage/files.h"
#include "platform/storage/json_text.h"

namespace rumbler {

namespace {

std::vector<std::string> Lines(const nlohmann::ordered_json& entry, const char* language) {
    std::vector<std::string> lines;
    auto it = entry.find(language);
    // An absent or non-array language gives an empty list, which makes the caller reject the
    // dialogue.
    if (it == entry.end() || !it->is_array()) return lines;
    // Non-strings and empty strings are dropped without a log and later lines move up: ["Hi", "",
    // 3, "Bye"] yields two lines.
    for (const auto& line : *it)
        if (line.is_string() && !line.get_ref<const std::string&>().empty()) lines.push_back(line.get<std::string>());
    return lines;
}

}  // namespace

std::filesystem::path DialogueFile() {
    return SourceAssetsDir() / "tutorial" / "dialogue.json";
}

std::vector<DialogueEntry> LoadDialogueTable(const std::filesystem::path& file) {
    std::vector<DialogueEntry> table;
    FileRead read = ReadRegularFile(file);
    if (!read.bytes) {
        Log::Error(file.string() + ": cannot read the dialogue table (" + read.problem + "); no dialogue will show");
        return table;
    }
    // The ordered variant keeps the keys as written in the file; plain json would sort them.
    nlohmann::ordered_json root;
    if (std::string problem = ParseJsonText(*read.bytes, root); !problem.empty()) {
        Log::Error(file.string() + ": " + problem + "; no dialogue will show");
        return table;
    }
    if (!root.is_object()) {
        Log::Error(file.string() + ": the dialogue table must be an object of dialogues");
        return table;
    }
    for (const auto& [key, entry] : root.items()) {
        const std::string where = file.string() + ": dialogue \"" + key + "\"";
        if (!entry.is_object()) {
            Log::Error(where + " is not an object; left out");
            continue;
        }
        auto everyTime = entry.find("everyTime");
        // A missing flag counts as false, but a non-boolean such as 1 rejects the whole dialogue.
        if (everyTime != entry.end() && !everyTime->is_boolean()) {
            Log::Error(where + ": \"everyTime\" is true or false, got " + everyTime->dump() + "; left out");
            continue;
        }
        DialogueEntry d{key, everyTime != entry.end() && everyTime->get<bool>(), Lines(entry, "cn"),
                        Lines(entry, "en")};
        if (d.cn.empty() || d.en.empty()) {
            Log::Error(where + " needs at least one line in \"cn\" and in \"en\"; left out");
            continue;
        }
        table.push_back(std::move(d));
    }
    return table;
}

}  // namespace rumbler
