/*
 * Reads recipe files as text and hands them to the parsers together with their path, which the
 * parsers need for error messages. For a song it also gathers the instruments, one per track.
 */
#include "recipe_files.h"

#include <fstream>
#include <map>
#include <sstream>

#include "recipe_error.h"
#include "song_render.h"

namespace soundgen {

std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail_in_file(path.string(), "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

EffectRecipe load_effect(const std::filesystem::path& path) {
    return parse_effect(read_text(path), path.string());
}

Song load_song(const std::filesystem::path& path) {
    return parse_song(read_text(path), path.string());
}

std::vector<Instrument> load_song_instruments(const Song& song, const std::filesystem::path& audio_dir) {
    std::map<std::string, Instrument> loaded;
    std::vector<Instrument> result;
    for (const Track& track : song.tracks) {
        // Tracks that share an instrument have its file parsed once, but each gets its own copy,
        // so result[i] belongs to song.tracks[i].
        if (!loaded.contains(track.instrument)) {
            const auto path = audio_dir / "instruments" / (track.instrument + ".json");
            // Tested before reading, so that the error points at the track's line in the song.
            if (!std::filesystem::exists(path))
                fail_at_line(song.file, track.line, "no instrument '" + track.instrument + "' (" + path.string() + ")");
            loaded[track.instrument] = parse_instrument(read_text(path), path.string());
        }
        result.push_back(loaded[track.instrument]);
    }
    check_song_instruments(song, result);
    return result;
}

}  // namespace soundgen
