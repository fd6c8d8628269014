// One synthesiser voice: an oscillator shaped by pitch, amplitude and filter envelopes.
// Effects are layers of voices; a music instrument is a set of voices played at a note's pitch.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

enum class Wave {
    Square,    ///< pulse wave, band-limited, width set by duty
    Saw,       ///< sawtooth, band-limited
    Triangle,  ///< triangle
    Sine,      ///< sine, may be frequency-modulated
    Noise,     ///< white noise (colour it with the filters)
    Dust,      ///< sparse random clicks (crackle, with a band filter)
    Additive,  ///< a sum of sine partials, each with its own decay (bells, marimba)
};

/// A sine partial of an additive voice.
struct Partial {
    double ratio = 1.0;    ///< frequency as a multiple of the voice's frequency
    double gain_db = 0.0;  ///< level relative to the voice (dB)
    double decay = 0.0;    ///< time constant of its own exponential fade (s); 0 = none
};

/// Plays the voice several times, each copy shifted a little at random.
struct Repeat {
    double every = 0.0;         ///< seconds between the starts of copies
    int times = 1;              ///< copies; 0 = fill a loop, spaced evenly about `every` apart
    double jitter = 0.0;        ///< random shift of each copy's start, up to ± this (s)
    double pitch_jitter = 0.0;  ///< random pitch change of each copy, up to ± this (semitones)
    double gain_jitter = 0.0;   ///< random level change of each copy, up to ± this (dB)
};

struct Voice {
    Wave wave = Wave::Sine;
    /// Start frequency (Hz). In an instrument with `relative` set, a multiple of the note's.
    double freq = 440.0;
    /// Frequency reached at the end of the voice by an exponential glide (Hz or multiple); 0 =
    /// none.
    double freq_end = 0.0;
    /// Frequencies are multiples of the played note (instrument voices written with "ratio").
    bool relative = false;
    double duty = 0.5;              ///< square: fraction of each period that is high (0..1)
    double vibrato_depth = 0.0;     ///< pitch wobble, peak (semitones)
    double vibrato_rate = 5.0;      ///< pitch wobble speed (Hz)
    double tremolo_depth = 0.0;     ///< share of the level removed at each dip (0..1)
    double tremolo_rate = 4.0;      ///< level wobble speed (Hz)
    std::vector<double> arp;        ///< pitch steps (semitones), one per arp_step
    double arp_step = 0.1;          ///< duration of each arpeggio step (s)
    bool arp_cycle = false;         ///< repeat the steps; otherwise hold the last one
    double fm_ratio = 0.0;          ///< sine: modulator frequency as a multiple of the voice's
    double fm_index = 0.0;          ///< sine: modulation depth (radians of phase)
    double density = 50.0;          ///< dust: mean clicks per second
    std::vector<Partial> partials;  ///< additive: the partials
    double attack = 0.005;          ///< rise from silence to full level (s)
    double sustain = 0.0;           ///< time held at full level (s); a note's length adds to it
    double decay = 0.1;             ///< fall from full level to silence (s)
    double curve = 2.0;             ///< shape of the fall: 1 = straight line, higher = quicker drop
    double lowpass = 0.0;           ///< low-pass cutoff at the start (Hz); 0 = off
    double lowpass_end = 0.0;       ///< low-pass cutoff at the end, exponential sweep (Hz); 0 = fixed
    double highpass = 0.0;          ///< high-pass cutoff (Hz); 0 = off
    double resonance = 0.707;       ///< filter Q: 0.707 = flat, higher = ringing peak at the cutoff
    double gain_db = 0.0;           ///< level of the voice (dB)
    double at = 0.0;                ///< start time within the effect (s)
    Repeat repeat;
};

/// Seconds from the voice's start until it is silent, given extra sustain `hold` (s).
double voice_duration(const Voice& voice, double hold);

}  // namespace soundgen
