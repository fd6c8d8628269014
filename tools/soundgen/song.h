// A piece of music as note lists: tracks (each played by an instrument), patterns of bars, and the
// order in which the patterns are played.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

struct SongNote {
    std::size_t track = 0;  ///< index into Song::tracks
    double start = 0.0;     ///< from the pattern's start (beats)
    double length = 0.0;    ///< (beats)
    std::vector<int> keys;  ///< MIDI note numbers (60 = C4); empty = an unpitched hit
    double gain_db = 0.0;   ///< accent (+) or soft (-) (dB)
    int line = 0;           ///< where it is written
};

struct Pattern {
    std::string name;
    int bars = 0;
    std::vector<SongNote> notes;
    int line = 0;
};

struct SongEntry {
    std::size_t pattern = 0;  ///< index into Song::patterns
    int transpose = 0;        ///< semitones added to every pitched note
    int line = 0;
};

struct Track {
    std::string name;
    std::string instrument;  ///< file stem under instruments/
    double gain_db = 0.0;    ///< level of the track (dB)
    int line = 0;
};

struct Song {
    std::string file;        ///< where it was read from, for messages
    double tempo = 120.0;    ///< beats per minute
    int beats = 4;           ///< beats per bar
    double swing = 0.0;      ///< delay of every second step, share of a step (0..0.5)
    bool loop = false;       ///< repeats seamlessly (music) or plays once and rings out
    double level_db = 0.0;   ///< loudness relative to the common level (dB)
    std::uint64_t seed = 1;  ///< seed of the instruments' noise
    std::vector<Track> tracks;
    std::vector<Pattern> patterns;
    std::vector<SongEntry> order;
};

/// Seconds per beat.
inline double beat_seconds(const Song& song) {
    return 60.0 / song.tempo;
}

/// Seconds from the first bar of the order to the end of its last bar.
double song_length(const Song& song);

/// Reads the note-list notation; errors name `file` and the line.
Song parse_song(const std::string& text, const std::string& file);

}  // namespace soundgen
