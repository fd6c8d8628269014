/*
 * Measures the sound, applies one gain to the whole of it, then limits the peaks. The limiter
 * comes last because the gain can lift peaks over the ceiling.
 */
#include "mastering.h"

#include <cmath>
#include <stdexcept>

#include "limiter.h"
#include "loudness.h"

namespace soundgen {

MasteringReport master_sound(Samples& samples, double target, bool loop) {
    MasteringReport report;
    report.loudness_in = integrated_loudness(samples);
    // A loudness that is not finite would give no usable gain.
    if (!std::isfinite(report.loudness_in)) throw std::runtime_error("the sound is silent");
    report.gain_db = target - report.loudness_in;
    const auto gain = static_cast<float>(db_to_gain(report.gain_db));
    for (float& x : samples) x *= gain;
    report.limited_db = limit_peaks(samples, db_to_gain(kPeakCeilingDb), loop);
    return report;
}

}  // namespace soundgen
