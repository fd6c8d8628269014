// The note-list notation, one statement a line ('#' at the start of a word starts a comment):
//   tempo 120            beats per minute
//   beats 4              beats per bar
//   swing 0.1            delay of every second step (steps of half a beat or less), share of a step
//   loop on|off          repeat seamlessly, or play once and ring out
//   level -2             loudness relative to the common level (dB)
//   seed 7               seed of the instruments' noise
//   track lead marimba -3    a track, the instrument file it plays (instruments/marimba.json), dB
//   pattern verse        starts a pattern; the track lines below belong to it:
//   lead | C5 - E5 G5 | A5 - - . |     bars between '|', each split evenly among its steps:
//                        a note (C5, F#4, Bb3), a chord (C4+E4+G4), a hit (x), a rest (.),
//                        a hold (-) that lengthens the note before; '!' after a step accents
//                        it, '?' softens it. A track may take several lines; they join up.
//   song intro verse verse^2 chorus*2    the order: pattern, ^N transposes by N semitones,
//                        *N plays it N times; several song lines join up.
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

#include "note_name.h"
#include "recipe_error.h"
#include "song.h"

namespace soundgen {
namespace {

/// Level change of an accented ('!') and a softened ('?') step (dB).
constexpr double kAccentDb = 3.0, kSoftDb = -6.0;

struct Step {
    std::string text;
    int line = 0;
};
using Bar = std::vector<Step>;

// The pattern being read. Its steps stay as text until finish_pattern, because a track may be
// spread over several lines and bar counts can be compared only once these have joined.
struct OpenPattern {
    std::string name;
    int line = 0;
    std::map<std::size_t, std::vector<Bar>> tracks;  ///< bars by track index
};

// One word of a song line. It keeps the pattern's name rather than an index, so the order may
// mention patterns defined further down.
struct OrderWord {
    std::string pattern;
    int transpose = 0;
    int times = 1;
    int line = 0;
};

// Cuts off the comment, pads the bar lines, then splits on whitespace, so `C5|E5` and `C5 | E5`
// give the same three words. An empty or comment-only line gives no words, and parse skips it.
std::vector<std::string> split_words(std::string line) {
    // '#' starts a comment at the start of a word; inside one it is a sharp (F#4).
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
            line.erase(i);
            break;
        }
    std::string spaced;
    for (char c : line) spaced += c == '|' ? std::string(" | ") : std::string(1, c);
    std::istringstream in(spaced);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Reads the text in one pass: statement fills song_ and order_ and collects steps in open_,
// finish_pattern turns those steps into notes, and resolve_order replaces pattern names by indices
// at the end. An object serves a single parse, since its state is not reset.
class SongParser {
  public:
    explicit SongParser(const std::string& file) { song_.file = file; }

    Song parse(const std::string& text) {
        std::istringstream in(text);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            const auto words = split_words(line);
            if (!words.empty()) statement(words, number);
        }
        // No statement marks the end of a pattern, so the last one may still be open here. It has
        // to join song_.patterns before resolve_order looks names up.
        finish_pattern();
        resolve_order(number);
        return song_;
    }

  private:
    [[noreturn]] void fail(int line, const std::string& what) const { fail_at_line(song_.file, line, what); }

    double number(const std::string& word, double min, double max, int line) const {
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        // strtod stops at the first character it cannot use, so `12x` leaves *end at `x` and is
        // refused. The empty word needs its own test, because there *end is already the
        // terminator; `verse*` in a song line leads to that case.
        if (word.empty() || *end != '\0') fail(line, "'" + word + "' is not a number");
        if (value < min || value > max) {
            std::ostringstream range;
            range << word << " is outside " << min << ".." << max;
            fail(line, range.str());
        }
        return value;
    }

    void expect_count(const std::vector<std::string>& words, std::size_t min, std::size_t max, int line,
                      const std::string& usage) const {
        if (words.size() < min || words.size() > max) fail(line, "expected: " + usage);
    }

    void statement(const std::vector<std::string>& words, int line) {
        const std::string& head = words[0];
        // Track names are tried before the keywords, which is why track_statement refuses the
        // reserved words: a track called `tempo` would hide that statement from then on.
        if (const auto track = find_track(head)) return track_line(*track, words, line);
        if (head == "tempo") {
            expect_count(words, 2, 2, line, "tempo BEATS_PER_MINUTE");
            song_.tempo = number(words[1], 20, 400, line);
        } else if (head == "beats") {
            expect_count(words, 2, 2, line, "beats BEATS_PER_BAR");
            song_.beats = static_cast<int>(number(words[1], 1, 16, line));
        } else if (head == "swing") {
            expect_count(words, 2, 2, line, "swing SHARE_OF_A_STEP");
            song_.swing = number(words[1], 0, 0.5, line);
        } else if (head == "loop") {
            expect_count(words, 2, 2, line, "loop on|off");
            if (words[1] != "on" && words[1] != "off") fail(line, "expected: loop on|off");
            song_.loop = words[1] == "on";
        } else if (head == "level") {
            expect_count(words, 2, 2, line, "level DB");
            song_.level_db = number(words[1], -6, 6, line);
        } else if (head == "seed") {
            expect_count(words, 2, 2, line, "seed NUMBER");
            song_.seed = static_cast<std::uint64_t>(number(words[1], 0, 2147483647, line));
        } else if (head == "track") {
            track_statement(words, line);
        } else if (head == "pattern") {
            expect_count(words, 2, 2, line, "pattern NAME");
            // The previous pattern must be turned into notes before open_ is overwritten, or its
            // steps would be lost.
            finish_pattern();
            open_ = OpenPattern{words[1], line, {}};
            has_open_ = true;
        } else if (head == "song") {
            for (std::size_t i = 1; i < words.size(); ++i) order_.push_back(order_word(words[i], line));
        } else {
            fail(line, "unknown statement or track '" + head + "'");
        }
    }

    std::optional<std::size_t> find_track(const std::string& name) const {
        for (std::size_t i = 0; i < song_.tracks.size(); ++i)
            if (song_.tracks[i].name == name) return i;
        return std::nullopt;
    }

    void track_statement(const std::vector<std::string>& words, int line) {
        expect_count(words, 3, 4, line, "track NAME INSTRUMENT [GAIN_DB]");
        static const std::vector<std::string> reserved = {"tempo", "beats", "swing",   "loop", "level",
                                                          "seed",  "track", "pattern", "song"};
        for (const auto& word : reserved)
            if (words[1] == word) fail(line, "a track cannot be called '" + word + "'");
        // find_track returns the first match, so a second track of the same name could not be
        // reached by its lines.
        if (find_track(words[1])) fail(line, "track '" + words[1] + "' is already declared");
        const double gain = words.size() == 4 ? number(words[3], -60, 24, line) : 0.0;
        song_.tracks.push_back({words[1], words[2], gain, line});
    }

    void track_line(std::size_t track, const std::vector<std::string>& words, int line) {
        if (!has_open_) fail(line, "track lines belong inside a pattern");
        if (words.size() < 2 || (words.size() == 2 && words[1] == "|")) fail(line, "a track line needs steps");
        std::vector<Bar>& bars = open_.tracks[track];
        Bar bar;
        auto close_bar = [&] {
            // Empty bars are dropped, so `| C5 | E5 |` gives two bars despite its outer bar lines,
            // and add_track_notes can divide by a bar's step count without meeting zero.
            if (!bar.empty()) bars.push_back(bar);
            bar.clear();
        };
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (words[i] == "|")
                close_bar();
            else
                bar.push_back({words[i], line});
        }
        close_bar();
    }

    // Turns one step into a note without its timing, which add_track_notes fills in. The accent
    // mark is stripped first, as it applies to the entire chord: `C4+E4!` becomes keys 60 and 64
    // at +3 dB.
    SongNote parse_step(const Step& step, std::size_t track) const {
        SongNote note;
        note.track = track;
        note.line = step.line;
        std::string body = step.text;
        if (body.back() == '!')
            note.gain_db = kAccentDb, body.pop_back();
        else if (body.back() == '?')
            note.gain_db = kSoftDb, body.pop_back();
        // A lone `!` is empty by now. A trailing `+` is caught here because getline yields no
        // empty last part, so `C4+` would otherwise pass as plain C4.
        if (body.empty() || body.back() == '+')
            fail(step.line, "'" + step.text + "' is not a note, a chord, a hit (x), a rest (.) or a hold (-)");
        // A hit keeps its keys empty, which is how check_song_instruments and note_voices
        // recognise it.
        if (body == "x") return note;
        std::istringstream parts(body);
        for (std::string name; std::getline(parts, name, '+');) {
            const auto key = parse_note_name(name);
            if (!key)
                fail(step.line, "'" + step.text +
                                    "' is not a note (C5, F#4, Bb3), a chord (C4+E4), a hit (x), a "
                                    "rest (.) or a hold (-)");
            note.keys.push_back(*key);
        }
        return note;
    }

    /// Turns the steps of one track into notes of the pattern.
    void add_track_notes(Pattern& pattern, std::size_t track, const std::vector<Bar>& bars) const {
        constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        // Declared outside the bar loop so that a hold at the start of a bar can lengthen a note
        // from the bar before. It is an index because push_back may move the notes.
        std::size_t held = kNone;  // index of the note that a hold lengthens
        for (std::size_t b = 0; b < bars.size(); ++b) {
            // A bar lasts song_.beats whatever it holds: with 4 beats, 8 steps last 0.5 beat each
            // and are swung, while 4 steps last 1 beat and stay straight.
            const double step_beats = double(song_.beats) / double(bars[b].size());
            const bool swung = step_beats <= 0.5;
            for (std::size_t j = 0; j < bars[b].size(); ++j) {
                const Step& step = bars[b][j];
                const double begin = b * song_.beats + j * step_beats;
                const double end = begin + step_beats;
                if (step.text == ".") {
                    held = kNone;
                } else if (step.text == "-") {
                    if (held == kNone) fail(step.line, "a hold (-) must follow a note in the same pattern");
                    // Measured from the note's own start, so a swung note keeps its delay and the
                    // hold still ends on the grid. With 1-beat steps, `C5 - -` from beat 0 grows
                    // from 1 to 2 to 3 beats.
                    pattern.notes[held].length = end - pattern.notes[held].start;
                } else {
                    SongNote note = parse_step(step, track);
                    // Swing delays the second step of a pair, counted afresh in each bar, while
                    // its end stays put. With swing 0.2 and 0.5-beat steps, the second step starts
                    // at 0.6 instead of 0.5 and lasts 0.4.
                    note.start = begin + (swung && j % 2 == 1 ? song_.swing * step_beats : 0.0);
                    note.length = end - note.start;
                    held = pattern.notes.size();
                    pattern.notes.push_back(note);
                }
            }
        }
    }

    // Closes the open pattern, if there is one. Timing uses the beats and swing values in force at
    // this moment, not those in force when the track lines were read.
    void finish_pattern() {
        if (!has_open_) return;
        has_open_ = false;
        if (open_.tracks.empty()) fail(open_.line, "pattern '" + open_.name + "' has no track lines");
        for (const Pattern& other : song_.patterns)
            if (other.name == open_.name) fail(open_.line, "pattern '" + open_.name + "' is defined twice");
        Pattern pattern{open_.name, 0, {}, open_.line};
        // The map is sorted by track index, so the earliest declared of the pattern's tracks sets
        // the bar count, wherever its lines stand in the pattern.
        pattern.bars = static_cast<int>(open_.tracks.begin()->second.size());
        for (const auto& [track, bars] : open_.tracks) {
            if (static_cast<int>(bars.size()) != pattern.bars)
                fail(bars.front().front().line,
                     "track '" + song_.tracks[track].name + "' has " + std::to_string(bars.size()) +
                         " bars, but the pattern's first track has " + std::to_string(pattern.bars));
            add_track_notes(pattern, track, bars);
        }
        song_.patterns.push_back(pattern);
    }

    OrderWord order_word(const std::string& word, int line) const {
        OrderWord entry;
        entry.line = line;
        std::string rest = word;
        // The repeat count is cut off before the transposition is read: `verse^2*3` gives times 3,
        // then transpose 2, then the name `verse`. Written as `verse*3^2` it fails, because `3^2`
        // is not a number.
        if (const auto star = rest.find('*'); star != std::string::npos) {
            entry.times = static_cast<int>(number(rest.substr(star + 1), 1, 64, line));
            rest.erase(star);
        }
        if (const auto caret = rest.find('^'); caret != std::string::npos) {
            entry.transpose = static_cast<int>(number(rest.substr(caret + 1), -24, 24, line));
            rest.erase(caret);
        }
        entry.pattern = rest;
        return entry;
    }

    void resolve_order(int last_line) {
        if (song_.tracks.empty()) fail(last_line, "no track declared");
        if (order_.empty()) fail(last_line, "no song line (the order of the patterns)");
        for (const OrderWord& word : order_) {
            std::optional<std::size_t> found;
            for (std::size_t i = 0; i < song_.patterns.size(); ++i)
                if (song_.patterns[i].name == word.pattern) found = i;
            if (!found) fail(word.line, "unknown pattern '" + word.pattern + "'");
            for (int k = 0; k < word.times; ++k) song_.order.push_back({*found, word.transpose, word.line});
        }
    }

    Song song_;
    OpenPattern open_;
    bool has_open_ = false;
    std::vector<OrderWord> order_;
};

}  // namespace

// Repeats are already separate entries of the order, so a plain sum is enough. Patterns of 4 and 8
// bars with 4 beats each make 48 beats, or 24 seconds at tempo 120.
double song_length(const Song& song) {
    double beats = 0.0;
    for (const SongEntry& entry : song.order) beats += song.patterns[entry.pattern].bars * song.beats;
    return beats * beat_seconds(song);
}

Song parse_song(const std::string& text, const std::string& file) {
    return SongParser(file).parse(text);
}

}  // namespace soundgen
