/*
 * Flattens a song into a list of single voices with absolute start times, then renders them into
 * one buffer. all_voices walks the order, note_voices expands a note into a voice per key and
 * instrument voice, and render_song sizes the buffer from that list. `instruments` must run
 * parallel to song.tracks; check_song_instruments is a separate test that render_song does not
 * repeat.
 */
#include "song_render.h"

#include <algorithm>

#include "note_name.h"
#include "random.h"
#include "recipe_error.h"
#include "voice_render.h"

namespace soundgen {
namespace {

/// One voice of one note, ready to render.
struct Sounding {
    // Points into the caller's instruments, which must stay in place until rendering ends.
    const Voice* voice;
    VoicePlay play;
};

std::vector<Sounding> note_voices(const Song& song, const std::vector<Instrument>& instruments, const SongNote& note,
                                  const SongEntry& entry, double pattern_start, std::uint64_t& counter) {
    std::vector<Sounding> result;
    const Instrument& instrument = instruments[note.track];
    const double beat = beat_seconds(song);
    // Adding decibels multiplies the linear gains of note and track.
    const double gain = db_to_gain(note.gain_db + song.tracks[note.track].gain_db);
    const double start = pattern_start + note.start * beat;
    const double hold = instrument.gate * note.length * beat;
    std::vector<double> scales;
    for (int key : note.keys) scales.push_back(key_frequency(key + entry.transpose));
    if (scales.empty()) scales.push_back(1.0);  // a drum hit plays its voices' own frequencies
    for (double scale : scales)
        for (const Voice& voice : instrument.voices) {
            // The counter runs on through the whole song, so repeats of a pattern get different
            // seeds. A two-key chord on a two-voice instrument uses four numbers; inserting a note
            // therefore shifts the seeds of the voices after it.
            const std::uint64_t seed = mix_seed(song.seed, counter++);
            result.push_back({&voice, {start + voice.at, scale, hold, gain, seed}});
        }
    return result;
}

std::vector<Sounding> all_voices(const Song& song, const std::vector<Instrument>& instruments) {
    std::vector<Sounding> result;
    std::uint64_t counter = 0;
    double pattern_start = 0.0;
    for (const SongEntry& entry : song.order) {
        const Pattern& pattern = song.patterns[entry.pattern];
        for (const SongNote& note : pattern.notes) {
            auto voices = note_voices(song, instruments, note, entry, pattern_start, counter);
            result.insert(result.end(), voices.begin(), voices.end());
        }
        // Moves on by the pattern's nominal length; voices that ring longer overlap the next
        // pattern.
        pattern_start += pattern.bars * song.beats * beat_seconds(song);
    }
    return result;
}

}  // namespace

void check_song_instruments(const Song& song, const std::vector<Instrument>& instruments) {
    for (const Pattern& pattern : song.patterns)
        for (const SongNote& note : pattern.notes) {
            const Track& track = song.tracks[note.track];
            const bool pitched = instruments[note.track].pitched;
            if (pitched && note.keys.empty())
                fail_at_line(song.file, note.line,
                             "track '" + track.name + "' plays the pitched instrument '" + track.instrument +
                                 "': write notes, not hits (x)");
            if (!pitched && !note.keys.empty())
                fail_at_line(
                    song.file, note.line,
                    "track '" + track.name + "' plays the drum '" + track.instrument + "': write hits (x), not notes");
        }
}

Samples render_song(const Song& song, const std::vector<Instrument>& instruments) {
    const std::vector<Sounding> voices = all_voices(song, instruments);
    // A loop keeps exactly this length so that its end meets its start. A song played once is
    // extended until its longest-ringing voice fits.
    long length = to_samples(song_length(song));
    if (!song.loop)
        for (const Sounding& s : voices)
            length = std::max(length, to_samples(s.play.start + voice_duration(*s.voice, s.play.hold)) + 1);
    Samples out(static_cast<std::size_t>(length), 0.0f);
    const Placement placement = song.loop ? Placement::Wrap : Placement::Clip;
    for (const Sounding& s : voices) render_voice(*s.voice, s.play, out, placement);
    return out;
}

}  // namespace soundgen
