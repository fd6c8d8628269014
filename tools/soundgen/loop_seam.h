// Joins the end of a rendered loop onto its start so that it repeats without a click.
#pragma once

#include "audio_buffer.h"

namespace soundgen {

/// `rendered` holds `length + crossfade` samples of a sound that runs on past the loop's end.
/// Returns `length` samples whose first `crossfade` samples blend from the overrun back into
/// the start, so the last sample leads straight into the first. The blend keeps the level
/// steady whether the two overlapping parts are alike (a periodic hum) or unrelated (noise).
Samples crossfade_loop(const Samples& rendered, long length, long crossfade);

/// How abrupt the seam (last sample → first) is compared with the rest of the sound: the jump
/// across it relative to the root-mean-square step between neighbouring samples, and the change
/// of slope on either side of it relative to the typical change; the largest of these. About 1 or
/// less when the seam is as smooth as the rest, far above 1 for a click.
double seam_jump_ratio(const Samples& loop);

}  // namespace soundgen
