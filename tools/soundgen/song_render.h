// Renders a song's notes through its instruments (before loudness is set).
#pragma once

#include <vector>

#include "audio_buffer.h"
#include "instrument.h"
#include "song.h"

namespace soundgen {

/// `instruments[i]` plays `song.tracks[i]`. A looping song comes out exactly song_length() long,
/// with the tails of its last notes wrapped onto its start, so it repeats seamlessly; a song that
/// plays once runs until its last note has rung out.
Samples render_song(const Song& song, const std::vector<Instrument>& instruments);

/// Fails, naming the song's file and line, where a note does not suit its track's instrument.
void check_song_instruments(const Song& song, const std::vector<Instrument>& instruments);

}  // namespace soundgen
