// Scene, template and level files and the dialogue table: any text is parsed and built into a
// world (against the game's real templates and art sets), or refused with a content error or a
// logged line, never crashes or overflows the stack.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/app/engine.h"
#include "platform/assets/asset_paths.h"
#include "platform/log/log.h"
#include "platform/scene/content_error.h"
#include "platform/scene/content_library.h"
#include "platform/scene/level_expand.h"
#include "platform/scene/level_file.h"
#include "platform/scene/scene_build.h"
#include "tutorial/dialogue/dialogue_table.h"

using namespace rumbler;

namespace {

void BuildScene(Engine& engine, ContentLibrary& library,
                const std::shared_ptr<const ContentFile>& file) {
    ErrorSink errors(true);
    {
        SceneBuild build(engine.world, library, file, errors);
        build.RunAll();
    }
    engine.world.FlushDestroyed();
}

// The text as a level file, expanded with the forest art set and built when it reads cleanly.
void BuildLevel(Engine& engine, ContentLibrary& library, const ContentFile& file) {
    ErrorSink errors(true);
    LevelLayout layout = ReadLevelFile(file, errors);
    if (!errors.errors().empty() || layout.ground.size() < 2 || !CheckLevelLayout(layout).empty())
        return;
    auto artFile = library.LevelArt("forest");
    if (!artFile) return;
    LevelArtSet art = ReadLevelArtSet(*artFile, errors);
    nlohmann::json tree = ExpandLevel(layout, art, "level", errors);
    if (!errors.errors().empty()) return;
    BuildScene(engine, library,
               std::make_shared<const ContentFile>(ContentFile{"level.json", std::move(tree)}));
}

// The dialogue table is read from a file; the fuzzer's text is written to one first.
void ReadDialogueTable(const std::string& text) {
    static const std::string file =
        "/tmp/rumbler-fuzz-dialogue-" + std::to_string(getpid()) + ".json";
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return;
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    LoadDialogueTable(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Above every level: the dialogue table logs each fault it meets, which would flood stderr.
    static const bool quiet =
        (Log::SetMinimumLevel(static_cast<LogLevel>(int(LogLevel::Error) + 1)), true);
    (void)quiet;
    static ContentLibrary library(SourceAssetsDir());
    const std::string text(reinterpret_cast<const char*>(data), size);
    ReadDialogueTable(text);
    Engine engine;
    try {
        auto file = std::make_shared<const ContentFile>(
            ContentFile{"fuzz.json", ParseContentText(text, "fuzz.json")});
        BuildScene(engine, library, file);
        BuildLevel(engine, library, *file);
    } catch (const ContentError&) {
    }
    return 0;
}
