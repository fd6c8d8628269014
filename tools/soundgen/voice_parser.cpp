/*
 * Turns one JSON object into a filled Voice, checking ranges and combinations of fields on the
 * way. parse_voice passes a single JsonFields reader through the helpers, and each helper fills
 * its own group of Voice members. Checks that compare fields with one another run after the values
 * they look at are in place. Optional features mostly use 0 for "off", so their default can lie
 * below the minimum given beside it.
 */
#include "voice_parser.h"

#include <map>

#include "json_fields.h"

namespace soundgen {
namespace {

/// Audible frequency range accepted for any frequency field (Hz).
constexpr double kMinHz = 1.0, kMaxHz = 20000.0;
/// Range of multiples of a played note.
constexpr double kMinRatio = 0.01, kMaxRatio = 64.0;

// The wave has no fallback here, although a fresh Voice starts as a sine. Names match exactly, so
// "Sine" is refused. A new wave needs an entry in the map and its name in both messages.
Wave parse_wave(JsonFields& fields) {
    static const std::map<std::string, Wave> waves = {
        {"square", Wave::Square}, {"saw", Wave::Saw},   {"triangle", Wave::Triangle}, {"sine", Wave::Sine},
        {"noise", Wave::Noise},   {"dust", Wave::Dust}, {"additive", Wave::Additive}};
    if (!fields.has("wave")) fields.fail("wave", "missing (square, saw, triangle, sine, noise, dust or additive)");
    const std::string name = fields.text("wave", "");
    const auto found = waves.find(name);
    if (found == waves.end())
        fields.fail("wave", "'" + name + "' is not one of square, saw, triangle, sine, noise, dust, additive");
    return found->second;
}

// Either field of the ratio pair switches the voice to multiples of the played note. With
// ratio_end = 2 alone, ratio falls back to 1, so the voice glides from the note itself to an
// octave above it.
void parse_frequency(JsonFields& fields, Voice& voice, VoiceUse use) {
    const bool ratio = fields.has("ratio") || fields.has("ratio_end");
    if (ratio && use == VoiceUse::Effect) fields.fail("ratio", "only instruments play notes; use freq (Hz)");
    if (ratio && (fields.has("freq") || fields.has("freq_end")))
        fields.fail("ratio", "give either ratio or freq, not both");
    voice.relative = ratio;
    if (ratio) {
        voice.freq = fields.number("ratio", 1.0, kMinRatio, kMaxRatio);
        // 0 lies outside the range and stands for "no glide", which is how PitchTrack reads it.
        voice.freq_end = fields.number("ratio_end", 0.0, kMinRatio, kMaxRatio);
    } else {
        voice.freq = fields.number("freq", 440.0, kMinHz, kMaxHz);
        voice.freq_end = fields.number("freq_end", 0.0, kMinHz, kMaxHz);
    }
}

// The defaults given here overwrite the initialisers in Voice, so a changed default must be
// changed in both places.
void parse_modulation(JsonFields& fields, Voice& voice) {
    voice.duty = fields.number("duty", 0.5, 0.01, 0.99);
    voice.vibrato_depth = fields.number("vibrato_depth", 0.0, 0.0, 24.0);
    voice.vibrato_rate = fields.number("vibrato_rate", 5.0, 0.0, 50.0);
    voice.tremolo_depth = fields.number("tremolo_depth", 0.0, 0.0, 1.0);
    voice.tremolo_rate = fields.number("tremolo_rate", 4.0, 0.0, 100.0);
    voice.arp = fields.numbers("arp", -48.0, 48.0);
    // The minimum must stay above zero because arp_semitones() divides by this value.
    voice.arp_step = fields.number("arp_step", 0.1, 0.001, 10.0);
    voice.arp_cycle = fields.boolean("arp_cycle", false);
    voice.fm_ratio = fields.number("fm_ratio", 0.0, 0.0, 32.0);
    voice.fm_index = fields.number("fm_index", 0.0, 0.0, 50.0);
    voice.density = fields.number("density", 50.0, 0.1, 20000.0);
}

// Runs for all waves; check_wave_fields() later refuses partials on a wave that is not additive.
// Each entry gets its own reader with an indexed path such as "partials[1]", so an error points at
// the exact partial.
void parse_partials(JsonFields& fields, Voice& voice) {
    const nlohmann::json& list = fields.array("partials");
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonFields partial(list[i], fields.file(), fields.field("partials") + "[" + std::to_string(i) + "]");
        voice.partials.push_back({partial.number("ratio", 1.0, 0.01, 64.0), partial.number("gain", 0.0, -80.0, 12.0),
                                  partial.number("decay", 0.0, 0.0, 60.0)});
        partial.reject_unknown();
    }
}

void parse_shape(JsonFields& fields, Voice& voice) {
    voice.attack = fields.number("attack", 0.005, 0.0, 30.0);
    voice.sustain = fields.number("sustain", 0.0, 0.0, 120.0);
    voice.decay = fields.number("decay", 0.1, 0.0, 60.0);
    voice.curve = fields.number("curve", 2.0, 0.25, 8.0);
    // 0 means the filter is off. The 10 Hz minimum equals the lowest cutoff that SvfFilter::tune()
    // accepts without clamping.
    voice.lowpass = fields.number("lowpass", 0.0, 10.0, kMaxHz);
    voice.lowpass_end = fields.number("lowpass_end", 0.0, 10.0, kMaxHz);
    voice.highpass = fields.number("highpass", 0.0, 10.0, kMaxHz);
    voice.resonance = fields.number("resonance", 0.707, 0.3, 20.0);
    voice.gain_db = fields.number("gain", 0.0, -60.0, 24.0);
    voice.at = fields.number("at", 0.0, 0.0, 600.0);
}

// Without a repeat object the voice keeps the Repeat defaults, which play it once.
void parse_repeat(JsonFields& fields, Voice& voice, VoiceUse use) {
    if (!fields.has("repeat")) return;
    if (use == VoiceUse::Instrument) fields.fail("repeat", "instrument voices play once per note");
    JsonFields repeat(fields.object("repeat"), fields.file(), fields.field("repeat"));
    voice.repeat.every = repeat.number("every", 0.0, 0.001, 600.0);
    // 0 is a valid count with a meaning of its own: fill the loop with copies.
    voice.repeat.times = repeat.integer("times", 1, 0, 10000);
    voice.repeat.jitter = repeat.number("jitter", 0.0, 0.0, 10.0);
    voice.repeat.pitch_jitter = repeat.number("pitch_jitter", 0.0, 0.0, 24.0);
    voice.repeat.gain_jitter = repeat.number("gain_jitter", 0.0, 0.0, 40.0);
    // The spacing is required once repeat is given, as the 0 read above is only a placeholder and
    // no usable interval.
    if (!repeat.has("every")) repeat.fail("every", "missing (seconds between copies)");
    repeat.reject_unknown();
}

/// Fields that mean something for one wave only are errors elsewhere.
void check_wave_fields(const JsonFields& fields, const Voice& voice) {
    if (voice.wave != Wave::Sine && (fields.has("fm_ratio") || fields.has("fm_index")))
        fields.fail(fields.has("fm_ratio") ? "fm_ratio" : "fm_index", "only for wave sine");
    if (voice.wave != Wave::Square && fields.has("duty")) fields.fail("duty", "only for wave square");
    if (voice.wave != Wave::Dust && fields.has("density")) fields.fail("density", "only for wave dust");
    // Comparing the two conditions catches both mistakes at once: an additive voice without
    // partials, and partials on another wave.
    if ((voice.wave == Wave::Additive) != fields.has("partials"))
        fields.fail("partials",
                    voice.wave == Wave::Additive ? "missing (wave additive needs partials)" : "only for wave additive");
    // FilterChain skips the whole low-pass stage when lowpass is 0, so a lone lowpass_end would be
    // silently ignored without this error.
    if (voice.lowpass_end > 0.0 && voice.lowpass == 0.0)
        fields.fail("lowpass_end", "needs lowpass (the starting cutoff)");
    if (voice.decay == 0.0 && voice.sustain == 0.0 && voice.attack == 0.0)
        fields.fail("decay", "the voice would last no time at all");
}

}  // namespace

// The order matters: check_wave_fields() reads the wave, filter and envelope values that the
// earlier helpers store, and unknown fields are judged last, once the helpers have asked for
// theirs.
Voice parse_voice(const nlohmann::json& object, const std::string& file, const std::string& path, VoiceUse use) {
    JsonFields fields(object, file, path);
    Voice voice;
    fields.text("about", "");  // a note for readers of the recipe
    voice.wave = parse_wave(fields);
    parse_frequency(fields, voice, use);
    parse_modulation(fields, voice);
    parse_partials(fields, voice);
    parse_shape(fields, voice);
    parse_repeat(fields, voice, use);
    check_wave_fields(fields, voice);
    fields.reject_unknown();
    return voice;
}

}  // namespace soundgen
