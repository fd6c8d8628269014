// Sample buffers and the time base every generated sound shares.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace soundgen {

/// Samples per second of every sound we write (Hz).
inline constexpr int kSampleRate = 44100;

/// Mono samples, full scale is -1..1.
using Samples = std::vector<float>;

/// Seconds to a whole number of samples (rounded to nearest).
inline long to_samples(double seconds) {
    return std::lround(seconds * kSampleRate);
}

/// Decibels to a linear amplitude factor.
inline double db_to_gain(double db) {
    return std::pow(10.0, db / 20.0);
}

/// Linear amplitude factor to decibels (-inf for 0).
inline double gain_to_db(double gain) {
    return 20.0 * std::log10(gain);
}

}  // namespace soundgen
