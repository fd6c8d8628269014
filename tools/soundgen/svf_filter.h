// A two-pole state-variable filter (trapezoidal integration): stable at any cutoff and cheap
// to retune while a sound plays.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio_buffer.h"

namespace soundgen {

class SvfFilter {
  public:
    struct Outputs {
        double low, band, high;
    };

    /// cutoff in Hz (clamped below the Nyquist frequency), q = 0.707 for a flat response.
    void tune(double cutoff, double q) {
        const double limited = std::clamp(cutoff, 10.0, 0.45 * kSampleRate);
        const double g = std::tan(std::numbers::pi * limited / kSampleRate);
        k_ = 1.0 / std::max(q, 0.1);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    Outputs process(double input) {
        const double v3 = input - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return {v2, v1, input - k_ * v1 - v2};
    }

  private:
    double k_ = 1.414, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

}  // namespace soundgen
