/*
 * Finds the recipe files under the audio folder and turns one at a time into mastered samples.
 * Each listed source carries a kind and a path: the file's extension picks the song or effect
 * route, while the kind sets the loudness target and whether looping is compulsory. Both routes
 * end in the same intermediate result, so mastering is done in one place.
 */
#include "catalog.h"

#include <algorithm>
#include <stdexcept>

#include "effect_render.h"
#include "recipe_error.h"
#include "recipe_files.h"
#include "song_render.h"

namespace soundgen {
namespace {

void add_folder(std::vector<SoundSource>& sounds, const std::filesystem::path& folder, SoundKind kind,
                const std::vector<std::string>& extensions) {
    // A folder that does not exist adds no sounds and is not an error.
    if (!std::filesystem::is_directory(folder)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        // The comparison is case-sensitive, so "door.JSON" is passed over silently.
        if (!entry.is_regular_file() || std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
            continue;
        sounds.push_back({entry.path().stem().string(), kind, entry.path()});
    }
}

struct Rendered {
    Samples samples;
    bool loop;
    double level_db;
};

Rendered render_song_file(const SoundSource& source, const std::filesystem::path& audio_dir) {
    const Song song = load_song(source.file);
    // Only music is held to this; a .song in the effects folder may play once.
    if (source.kind == SoundKind::Music && !song.loop)
        fail_in_file(song.file, "music must loop seamlessly: add 'loop on'");
    return {render_song(song, load_song_instruments(song, audio_dir)), song.loop, song.level_db};
}

Rendered render_recipe(const SoundSource& source, const std::filesystem::path& audio_dir) {
    if (source.file.extension() == ".song") return render_song_file(source, audio_dir);
    const EffectRecipe recipe = load_effect(source.file);
    return {render_effect(recipe), recipe.loop.length > 0.0, recipe.level_db};
}

}  // namespace

std::vector<SoundSource> list_sounds(const std::filesystem::path& audio_dir) {
    std::vector<SoundSource> sounds;
    add_folder(sounds, audio_dir / "effects", SoundKind::Effect, {".json", ".song"});
    add_folder(sounds, audio_dir / "music", SoundKind::Music, {".song"});
    // Sorting puts equal names side by side, which the neighbour check below depends on. For
    // example, door.json and door.song in effects both yield "door" and are refused.
    std::sort(sounds.begin(), sounds.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (std::size_t i = 1; i < sounds.size(); ++i)
        if (sounds[i].name == sounds[i - 1].name)
            fail_in_file(sounds[i].file.string(), "makes the same sound as " + sounds[i - 1].file.string());
    return sounds;
}

RenderedSound render_sound(const SoundSource& source, const std::filesystem::path& audio_dir) {
    Rendered rendered = render_recipe(source, audio_dir);
    const double target = (source.kind == SoundKind::Music ? kMusicLoudness : kEffectLoudness) + rendered.level_db;
    RenderedSound result{std::move(rendered.samples), rendered.loop, {}};
    try {
        result.report = master_sound(result.samples, target, result.loop);
    } catch (const std::runtime_error& error) {
        // Adds the recipe's path to a mastering failure; loading and rendering run before the try,
        // so their errors pass through unchanged.
        fail_in_file(source.file.string(), error.what());
    }
    return result;
}

}  // namespace soundgen
