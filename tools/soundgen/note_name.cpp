/*
 * Converts note names to MIDI numbers by adding up letter, accidental and octave, and MIDI numbers
 * to frequencies by their distance from A4.
 */
#include "note_name.h"

#include <cctype>
#include <cmath>

namespace soundgen {
namespace {

/// Pitch of A4 (Hz) and its MIDI number.
constexpr double kA4Hz = 440.0;
constexpr int kA4Key = 69;

std::optional<int> letter_offset(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<int> parse_note_name(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    const auto offset = letter_offset(text[0]);
    if (!offset) return std::nullopt;
    int key = *offset;
    std::size_t i = 1;
    if (text[i] == '#')
        key += 1, ++i;
    else if (text[i] == 'b')
        key -= 1, ++i;
    bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    // Exactly one digit must remain. The length is tested first, so `C#` is refused before text[i]
    // could be read past the end.
    if (i + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    const int octave = (text[i] - '0') * (negative ? -1 : 1);
    // MIDI octave -1 starts at 0, hence the +1: F#3 gives 12 * 4 + 6 = 54.
    return 12 * (octave + 1) + key;
}

double key_frequency(int key) {
    return kA4Hz * std::exp2((key - kA4Key) / 12.0);
}

}  // namespace soundgen
