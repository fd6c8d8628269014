// Renders one played copy of a voice into a buffer.
#pragma once

#include <cstdint>

#include "audio_buffer.h"
#include "voice.h"

namespace soundgen {

/// How one copy of a voice is played.
struct VoicePlay {
    double start = 0.0;       ///< where it begins in the buffer (s)
    double freq_scale = 1.0;  ///< multiplies the voice's frequencies (a note's Hz for instruments)
    double hold = 0.0;        ///< extra sustain (s), e.g. a played note's length
    double gain = 1.0;        ///< linear level factor
    std::uint64_t seed = 0;   ///< seed of the copy's noise
};

enum class Placement {
    Clip,  ///< samples past the buffer's end are dropped
    Wrap,  ///< samples past the buffer's end continue at its start (loops)
};

/// Adds the voice, played as `play`, into `out`.
void render_voice(const Voice& voice, const VoicePlay& play, Samples& out, Placement placement);

}  // namespace soundgen
