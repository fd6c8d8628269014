// Perceived loudness in the manner of ITU-R BS.1770 (K-weighted, gated), in LUFS.
#pragma once

#include "audio_buffer.h"

namespace soundgen {

/// Integrated loudness (LUFS) of a mono sound; sounds shorter than one measuring block are
/// measured as a single block. Returns -inf for silence.
double integrated_loudness(const Samples& samples);

/// Highest absolute sample value (full scale = 1).
double peak_level(const Samples& samples);

/// Root-mean-square sample value (full scale = 1).
double rms_level(const Samples& samples);

}  // namespace soundgen
