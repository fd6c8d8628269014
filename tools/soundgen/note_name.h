// Note names in scientific pitch notation: C4 is middle C (MIDI 60), A4 is 440 Hz.
#pragma once

#include <optional>
#include <string_view>

namespace soundgen {

/// "C4", "F#3", "Bb5" → MIDI note number; nothing if the text is not a note name.
std::optional<int> parse_note_name(std::string_view text);

/// Frequency of a MIDI note in equal temperament (Hz).
double key_frequency(int key);

}  // namespace soundgen
