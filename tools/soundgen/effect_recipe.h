// A sound effect: layers of voices, played once or as a seamless loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "voice.h"

namespace soundgen {

struct LoopSettings {
    double length = 0.0;      ///< length of the loop (s); 0 = the effect plays once
    double crossfade = 0.25;  ///< overlap blended across the seam by voices that span the loop (s)
};

struct EffectRecipe {
    std::string file;        ///< where it was read from, for messages
    std::uint64_t seed = 1;  ///< seed of all the effect's randomness
    double level_db = 0.0;   ///< loudness relative to the common effect loudness (dB)
    LoopSettings loop;
    std::vector<Voice> voices;
};

/// Reads an effect recipe from JSON text; errors name `file` and the line or field.
EffectRecipe parse_effect(const std::string& text, const std::string& file);

}  // namespace soundgen
