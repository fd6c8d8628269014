// Brings every sound to its common loudness and keeps its peaks under the ceiling.
#pragma once

#include "audio_buffer.h"

namespace soundgen {

/// Loudness every effect is brought to, before its recipe's own offset (LUFS).
inline constexpr double kEffectLoudness = -16.0;
/// Loudness of the music, a little under the effects so they stand out over it (LUFS).
inline constexpr double kMusicLoudness = -19.0;
/// No sample passes this level (dBFS).
inline constexpr double kPeakCeilingDb = -1.2;

struct MasteringReport {
    double loudness_in = 0.0;  ///< loudness as rendered (LUFS)
    double gain_db = 0.0;      ///< gain applied to reach the target (dB)
    double limited_db = 0.0;   ///< deepest gain reduction by the limiter (dB)
};

/// Scales `samples` to `target` LUFS, then limits its peaks; `loop` keeps a loop's seam exact.
/// Fails (std::runtime_error) on a silent sound.
MasteringReport master_sound(Samples& samples, double target, bool loop);

}  // namespace soundgen
