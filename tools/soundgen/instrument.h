// A music instrument: voices played together for each note.
#pragma once

#include <string>
#include <vector>

#include "voice.h"

namespace soundgen {

struct Instrument {
    /// Share of a note's written length that the voices hold before they fall away (0 = plucked:
    /// every note rings out with the voices' own decay, however long it is written).
    double gate = 0.0;
    /// Played at the notes' pitches (voices written with "ratio"); otherwise a drum hit.
    bool pitched = true;
    std::vector<Voice> voices;
};

/// Reads an instrument from JSON text; errors name `file` and the line or field.
Instrument parse_instrument(const std::string& text, const std::string& file);

}  // namespace soundgen
