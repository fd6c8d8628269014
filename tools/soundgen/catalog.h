// Every sound the recipes make, and how to render one ready to write.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "audio_buffer.h"
#include "mastering.h"

namespace soundgen {

enum class SoundKind {
    Effect,  ///< effects/NAME.json (synthesised) or effects/NAME.song (a short tune)
    Music,   ///< music/NAME.song, always a seamless loop
};

struct SoundSource {
    std::string name;  ///< the name the game plays it by, UTF-8 (the file's stem)
    SoundKind kind = SoundKind::Effect;
    std::filesystem::path file;
};

/// All recipes under `audio_dir`, sorted by name; a RecipeError if two make the same name.
std::vector<SoundSource> list_sounds(const std::filesystem::path& audio_dir);

struct RenderedSound {
    Samples samples;  ///< mastered, ready to write
    bool loop = false;
    MasteringReport report;
};

/// Parses, renders and masters one sound; recipe problems throw RecipeError.
RenderedSound render_sound(const SoundSource& source, const std::filesystem::path& audio_dir);

}  // namespace soundgen
