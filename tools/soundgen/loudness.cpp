/*
 * Measures loudness as the ear judges it, along with plain peak and RMS levels. The samples pass
 * through two filters in series, then are squared and averaged over overlapping blocks. Two gating
 * passes leave out quiet blocks, the second with a threshold taken from the first pass's mean.
 * Averages are taken on linear powers; decibels serve only for the gates and the result.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace soundgen {
namespace {

/// Measuring block and hop (s), and the two gates (LUFS, LU below the ungated mean).
constexpr double kBlockSeconds = 0.4, kHopSeconds = 0.1;
constexpr double kAbsoluteGate = -70.0, kRelativeGate = -10.0;

// Holds the last two inputs and outputs, so samples must arrive in order and each sound needs a
// fresh filter.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values are moved first; the other way round, x2 and y2 would receive the new
        // sample.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

/// The head-related shelf (+4 dB above about 1.7 kHz), recomputed for our sample rate.
Biquad shelf_stage() {
    const double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
    // The tangent makes up for the frequency warping of the bilinear transform, so the corner
    // stays at f0 whatever the sample rate.
    const double k = std::tan(std::numbers::pi * f0 / kSampleRate);
    const double vh = std::pow(10.0, gain_db / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

/// The low-cut stage (about 38 Hz).
Biquad low_cut_stage() {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / kSampleRate);
    const double a0 = 1.0 + k / q + k * k;
    // The first three weights sum to 0, so a constant offset dies away.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double block_loudness(double mean_square) {
    return -0.691 + 10.0 * std::log10(mean_square);
}

std::vector<double> block_powers(const Samples& samples) {
    Biquad shelf = shelf_stage(), low_cut = low_cut_stage();
    std::vector<double> squared(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double y = low_cut.process(shelf.process(samples[i]));
        squared[i] = y * y;
    }
    // A sound of 0.25 s becomes one block of 0.25 s; without the minimum the loop would yield no
    // block.
    const std::size_t block = std::min<std::size_t>(to_samples(kBlockSeconds), samples.size());
    const std::size_t hop = static_cast<std::size_t>(to_samples(kHopSeconds));
    std::vector<double> powers;
    // Only full blocks count: 0.75 s gives starts at 0, 0.1, 0.2 and 0.3 s, and the last 0.05 s
    // goes unmeasured.
    for (std::size_t begin = 0; begin + block <= samples.size(); begin += hop) {
        double sum = 0.0;
        for (std::size_t i = begin; i < begin + block; ++i) sum += squared[i];
        powers.push_back(sum / double(block));
    }
    return powers;
}

double gated_mean(const std::vector<double>& powers, double gate) {
    double sum = 0.0;
    int count = 0;
    for (double power : powers)
        if (power > 0.0 && block_loudness(power) > gate) sum += power, ++count;
    return count > 0 ? sum / count : 0.0;
}

}  // namespace

double integrated_loudness(const Samples& samples) {
    const double silent = -std::numeric_limits<double>::infinity();
    if (samples.empty()) return silent;
    const std::vector<double> powers = block_powers(samples);
    const double ungated = gated_mean(powers, kAbsoluteGate);
    if (ungated <= 0.0) return silent;
    // A mean of -20 sets the gate at -30, while -65 would give -75 and is held at -70. The loudest
    // block is never below the mean, so at least one passes.
    const double gated = gated_mean(powers, std::max(kAbsoluteGate, block_loudness(ungated) + kRelativeGate));
    return block_loudness(gated);
}

double peak_level(const Samples& samples) {
    double peak = 0.0;
    for (float x : samples) peak = std::max(peak, double(std::abs(x)));
    return peak;
}

double rms_level(const Samples& samples) {
    if (samples.empty()) return 0.0;
    double sum = 0.0;
    for (float x : samples) sum += double(x) * x;
    return std::sqrt(sum / double(samples.size()));
}

}  // namespace soundgen
