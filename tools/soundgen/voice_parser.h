// Reads a voice from its JSON object in an effect recipe or an instrument file.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "voice.h"

namespace soundgen {

enum class VoiceUse {
    Effect,      ///< frequencies in Hz ("freq"); may repeat
    Instrument,  ///< frequencies as multiples of the played note ("ratio") or fixed Hz ("freq")
};

/// `path` names the voice in errors, e.g. "voices[2]".
Voice parse_voice(const nlohmann::json& object, const std::string& file, const std::string& path, VoiceUse use);

}  // namespace soundgen
