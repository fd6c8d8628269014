#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace rumbler {

// One dialogue of the bubble, in both languages.
struct DialogueEntry {
    std::string key;              // "进入游戏"; the event is "展示对话_" + key
    bool everyTime = false;       // shown on every occasion, not once per installation
    std::vector<std::string> cn;  // lines in the order shown
    std::vector<std::string> en;
};

// The dialogue file of the game: assets/tutorial/dialogue.json.
std::filesystem::path DialogueFile();

// Reads a dialogue file (JSON with // comments), entries in file order. A file that is missing or
// malformed, or an entry without lines in either language, is logged with the file's name and
// left out, so the bubble never shows an empty page.
std::vector<DialogueEntry> LoadDialogueTable(const std::filesystem::path& file);

}  // namespace rumbler
