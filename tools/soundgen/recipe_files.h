// Reads recipe files from the audio folder: effects/, music/ and instruments/.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "effect_recipe.h"
#include "instrument.h"
#include "song.h"

namespace soundgen {

/// The whole file; a RecipeError if it cannot be read.
std::string read_text(const std::filesystem::path& path);

EffectRecipe load_effect(const std::filesystem::path& path);
Song load_song(const std::filesystem::path& path);

/// The instrument of each of the song's tracks, from `audio_dir`/instruments/NAME.json; checks
/// that every note suits its instrument.
std::vector<Instrument> load_song_instruments(const Song& song, const std::filesystem::path& audio_dir);

}  // namespace soundgen
