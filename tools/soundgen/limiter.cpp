#include "limiter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace soundgen {
namespace {

/// Half the width of the gain's smoothing window: the gain starts to fall this long before a
/// peak and recovers as long after it (s).
constexpr double kSmoothingSeconds = 0.004;

/// Gain each sample needs to stay under the ceiling, over the sound padded by `pad` on each side.
std::vector<double> needed_gains(const Samples& samples, double ceiling, bool circular, long pad) {
    const long n = static_cast<long>(samples.size());
    std::vector<double> gains(static_cast<std::size_t>(n + 2 * pad), 1.0);
    for (long k = 0; k < n + 2 * pad; ++k) {
        long i = k - pad;
        if (circular)
            i = ((i % n) + n) % n;
        else if (i < 0 || i >= n)
            continue;
        const double level = std::abs(samples[i]);
        if (level > ceiling) gains[k] = ceiling / level;
    }
    return gains;
}

/// Minimum over [k - radius, k + radius] for every k (indices outside are left at 1).
std::vector<double> window_minimum(const std::vector<double>& values, long radius) {
    const long n = static_cast<long>(values.size());
    std::vector<double> result(values.size(), 1.0);
    std::deque<long> candidates;  // indices with increasing values
    for (long k = 0; k < n; ++k) {
        while (!candidates.empty() && values[candidates.back()] >= values[k]) candidates.pop_back();
        candidates.push_back(k);
        const long centre = k - radius;
        if (centre < 0) continue;
        while (candidates.front() < centre - radius) candidates.pop_front();
        result[centre] = values[candidates.front()];
    }
    return result;
}

}  // namespace

double limit_peaks(Samples& samples, double ceiling, bool circular) {
    const long n = static_cast<long>(samples.size());
    if (n == 0) return 0.0;
    const long radius = to_samples(kSmoothingSeconds);
    const long pad = 2 * radius;
    // The mean of window minima never exceeds the gain any sample in the window needs.
    const std::vector<double> minima = window_minimum(needed_gains(samples, ceiling, circular, pad), radius);
    std::vector<double> prefix(minima.size() + 1, 0.0);
    for (std::size_t k = 0; k < minima.size(); ++k) prefix[k + 1] = prefix[k] + minima[k];
    double deepest = 1.0;
    for (long i = 0; i < n; ++i) {
        const long k = i + pad;
        const double gain = (prefix[k + radius + 1] - prefix[k - radius]) / double(2 * radius + 1);
        deepest = std::min(deepest, gain);
        const double limited = std::clamp(samples[i] * gain, -ceiling, ceiling);  // rounding guard
        samples[i] = static_cast<float>(limited);
    }
    return -gain_to_db(deepest);
}

}  // namespace soundgen
