/*
 * Turns the JSON text of an instrument into its voices and gate, and works out from the voices
 * whether it is pitched or a drum. Unknown fields are looked for last, once every accepted key has
 * been read.
 */
#include "instrument.h"

#include "json_fields.h"
#include "voice_parser.h"

namespace soundgen {

Instrument parse_instrument(const std::string& text, const std::string& file) {
    const nlohmann::json root = parse_json_text(text, file);
    JsonFields fields(root, file, "");
    Instrument instrument;
    fields.text("about", "");  // a description for readers of the file
    instrument.gate = fields.number("gate", 0.0, 0.0, 1.0);
    const nlohmann::json& voices = fields.array("voices");
    if (voices.empty()) fields.fail("voices", "missing or empty (an instrument needs at least one voice)");
    for (std::size_t i = 0; i < voices.size(); ++i) {
        const std::string path = "voices[" + std::to_string(i) + "]";
        instrument.voices.push_back(parse_voice(voices[i], file, path, VoiceUse::Instrument));
        const bool relative = instrument.voices.back().relative;
        // The first voice decides the kind and later ones must match it: a ratio voice followed by
        // a freq voice fails at voices[1].
        if (i == 0)
            instrument.pitched = relative;
        else if (relative != instrument.pitched)
            fields.fail(path, "mixes ratio voices (pitched) with freq voices (drum); use one kind");
    }
    fields.reject_unknown();
    return instrument;
}

}  // namespace soundgen
