// The sound source of a voice: produces one sample at a time at a given frequency.
#pragma once

#include <vector>

#include "random.h"
#include "voice.h"

namespace soundgen {

class Oscillator {
  public:
    Oscillator(const Voice& voice, Random& random);

    /// The next sample (about -1..1) at `freq` Hz.
    double next(double freq);

  private:
    double pulse(double dt) const;
    double saw(double dt) const;
    double sine() const;
    double dust();
    double additive(double dt);
    void advance(double dt);

    const Voice& voice_;
    Random& random_;
    double phase_ = 0.0;     ///< position in the current period (0..1)
    double fm_phase_ = 0.0;  ///< modulator position in its period (0..1)
    std::vector<double> partial_phases_;
    std::vector<double> partial_levels_;  ///< current linear level of each partial
    std::vector<double> partial_fades_;   ///< per-sample level factor of each partial
};

}  // namespace soundgen
