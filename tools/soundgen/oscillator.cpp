/*
 * Produces a voice's waveform sample by sample. The frequency given to next becomes a phase step,
 * the wave's own method reads the current phase, and advance moves the phases on afterwards.
 * Additive waves keep a phase and a level per partial instead. The voice and the random source are
 * held by reference, so both must outlive the oscillator.
 */
#include "oscillator.h"

#include <cmath>
#include <numbers>

#include "audio_buffer.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// Band-limiting correction around a jump of a naive waveform (polynomial BLEP).
double poly_blep(double t, double dt) {
    // Just after the jump the correction runs from -1 to 0 over one sample step, just before it
    // from 0 to 1; elsewhere it is zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap_unit(double x) {
    return x - std::floor(x);
}

}  // namespace

Oscillator::Oscillator(const Voice& voice, Random& random) : voice_(voice), random_(random) {
    if (voice.wave == Wave::Saw) phase_ = 0.5;  // start every wave at its zero crossing
    for (const Partial& partial : voice.partials) {
        partial_phases_.push_back(0.0);
        partial_levels_.push_back(db_to_gain(partial.gain_db));
        // The level falls to 1/e after `decay` seconds; a decay of zero or less holds it constant.
        partial_fades_.push_back(partial.decay > 0.0 ? std::exp(-1.0 / (partial.decay * kSampleRate)) : 1.0);
    }
}

double Oscillator::pulse(double dt) const {
    const double duty = voice_.duty;
    double value = phase_ < duty ? 1.0 : -1.0;
    value += poly_blep(phase_, dt);
    // The falling edge sits at phase == duty, where the shifted phase wraps to 0, so its
    // correction is subtracted.
    value -= poly_blep(wrap_unit(phase_ + 1.0 - duty), dt);
    return value - (2.0 * duty - 1.0);  // remove the offset of an uneven pulse
}

double Oscillator::saw(double dt) const {
    return 2.0 * phase_ - 1.0 - poly_blep(phase_, dt);
}

double Oscillator::sine() const {
    const double modulation = voice_.fm_index != 0.0 ? voice_.fm_index * std::sin(kTwoPi * fm_phase_) : 0.0;
    return std::sin(kTwoPi * phase_ + modulation);
}

double Oscillator::dust() {
    const double chance = voice_.density / kSampleRate;
    return random_.unit() < chance ? random_.signed_unit() : 0.0;
}

double Oscillator::additive(double dt) {
    double sum = 0.0;
    for (std::size_t i = 0; i < partial_phases_.size(); ++i) {
        sum += partial_levels_[i] * std::sin(kTwoPi * partial_phases_[i]);
        partial_levels_[i] *= partial_fades_[i];
        const double step = dt * voice_.partials[i].ratio;
        // A partial at or above half the sample rate would alias. Its phase is parked at 0, where
        // the sine is silent, until the frequency drops.
        partial_phases_[i] = step < 0.5 ? wrap_unit(partial_phases_[i] + step) : 0.0;
    }
    return sum;
}

void Oscillator::advance(double dt) {
    phase_ = wrap_unit(phase_ + dt);
    if (voice_.fm_ratio > 0.0) fm_phase_ = wrap_unit(fm_phase_ + dt * voice_.fm_ratio);
}

double Oscillator::next(double freq) {
    // Staying below half a period per sample also keeps the two ranges of poly_blep from
    // overlapping.
    const double dt = std::min(freq / kSampleRate, 0.49);
    double value = 0.0;
    switch (voice_.wave) {
        case Wave::Square:
            value = pulse(dt);
            break;
        case Wave::Saw:
            value = saw(dt);
            break;
        case Wave::Triangle:
            value = 1.0 - 4.0 * std::abs(wrap_unit(phase_ + 0.25) - 0.5);
            break;
        case Wave::Sine:
            value = sine();
            break;
        case Wave::Noise:
            value = random_.signed_unit();
            break;
        case Wave::Dust:
            value = dust();
            break;
        case Wave::Additive:
            value = additive(dt);
            break;
    }
    advance(dt);
    return value;
}

}  // namespace soundgen
