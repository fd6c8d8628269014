// A look-ahead peak limiter: lowers the level smoothly around any peak that would pass the
// ceiling, so that no sample passes it, without clipping the wave's shape.
#pragma once

#include "audio_buffer.h"

namespace soundgen {

/// `ceiling` is a linear level (full scale = 1). `circular` treats the sound as a loop, so the gain
/// around the seam is computed from both ends and the loop still joins exactly.
/// Returns the largest gain reduction applied (dB, 0 or more).
double limit_peaks(Samples& samples, double ceiling, bool circular);

}  // namespace soundgen
