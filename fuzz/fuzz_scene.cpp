// Scene and template files: any text is parsed and built into a world (against the game's real
// templates) or refused with a content error, never crashes or overflows the stack.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/app/engine.h"
#include "platform/assets/asset_paths.h"
#include "platform/log/log.h"
#include "platform/scene/content_error.h"
#include "platform/scene/content_library.h"
#include "platform/scene/scene_build.h"

using namespace rumbler;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::SetMinimumLevel(LogLevel::Error), true);
    (void)quiet;
    static ContentLibrary library(SourceAssetsDir());
    const std::string text(reinterpret_cast<const char*>(data), size);
    Engine engine;
    try {
        auto file = std::make_shared<const ContentFile>(ContentFile{"fuzz.json", ParseContentText(text, "fuzz.json")});
        ErrorSink errors(true);
        {
            SceneBuild build(engine.world, library, file, errors);
            build.RunAll();
        }
        engine.world.FlushDestroyed();
    } catch (const ContentError&) {
    }
    return 0;
}
