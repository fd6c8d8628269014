/*
 * Synthesises one copy of a voice sample by sample and mixes it into a buffer. For each sample,
 * PitchTrack gives the frequency, the oscillator turns it into a wave, FilterChain colours it, and
 * the envelope, tremolo and level scale the result. Pitch, envelope and tremolo are computed
 * afresh from the time since the voice began, while the oscillator and filters are fed one sample
 * after another, in order.
 */
#include "voice_render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "oscillator.h"
#include "random.h"
#include "svf_filter.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
/// Filters with a moving cutoff are retuned every this many samples.
constexpr long kRetuneEvery = 32;

/// u^curve, with the common whole curves spared the cost of pow.
double shaped(double u, double curve) {
    if (curve == 1.0) return u;
    if (curve == 2.0) return u * u;
    if (curve == 3.0) return u * u * u;
    return std::pow(u, curve);
}

double envelope(const Voice& voice, double sustain, double t) {
    if (t < voice.attack) return t / voice.attack;
    t -= voice.attack;
    if (t < sustain) return 1.0;
    t -= sustain;
    if (t >= voice.decay) return 0.0;
    return shaped(1.0 - t / voice.decay, voice.curve);
}

// With steps 0, 4, 7 of 0.1 s each, t = 0.35 gives step 3: cycling wraps it to 0 semitones,
// holding keeps the last step, 7.
double arp_semitones(const Voice& voice, double t) {
    if (voice.arp.empty()) return 0.0;
    auto step = static_cast<std::size_t>(t / voice.arp_step);
    step = voice.arp_cycle ? step % voice.arp.size() : std::min(step, voice.arp.size() - 1);
    return voice.arp[step];
}

/// Frequency (Hz) at time t of a voice that lasts `duration` seconds.
class PitchTrack {
  public:
    PitchTrack(const Voice& voice, double freq_scale, double duration)
        : voice_(voice), start_(voice.freq * freq_scale) {
        // freq_scale cancels out of the ratio, so the glide suits notes and fixed frequencies
        // alike. From 440 to 880 Hz in 2 s the rate is ln 2 / 2 = 0.347, which gives about 622 Hz
        // after 1 s.
        if (voice.freq_end > 0.0 && duration > 0.0) glide_ = std::log(voice.freq_end / voice.freq) / duration;
    }

    double at(double t) const {
        double semitones = arp_semitones(voice_, t);
        if (voice_.vibrato_depth != 0.0) semitones += voice_.vibrato_depth * std::sin(kTwoPi * voice_.vibrato_rate * t);
        double freq = start_;
        if (glide_ != 0.0) freq *= std::exp(glide_ * t);
        if (semitones != 0.0) freq *= std::exp2(semitones / 12.0);
        return freq;
    }

  private:
    const Voice& voice_;
    double start_;        ///< Hz
    double glide_ = 0.0;  ///< natural log of the frequency change per second
};

/// The low-pass and high-pass stages of a voice.
class FilterChain {
  public:
    FilterChain(const Voice& voice, double duration) : voice_(voice), duration_(duration) {
        if (voice.lowpass > 0.0) low_.tune(voice.lowpass, voice.resonance);
        if (voice.highpass > 0.0) high_.tune(voice.highpass, voice.resonance);
    }

    double process(double x, long index, double t) {
        if (voice_.lowpass > 0.0) {
            // Index 0 also retunes, so the sweep starts at once. Retuning changes the coefficients
            // but keeps the filter's state, so the sound carries on without a restart.
            if (voice_.lowpass_end > 0.0 && index % kRetuneEvery == 0) retune_low(t);
            x = low_.process(x).low;
        }
        if (voice_.highpass > 0.0) x = high_.process(x).high;
        return x;
    }

  private:
    void retune_low(double t) {
        const double share = duration_ > 0.0 ? std::min(t / duration_, 1.0) : 0.0;
        // Equal times give equal ratios: from 8000 to 500 Hz, the halfway point is 2000 Hz.
        const double cutoff = voice_.lowpass * std::pow(voice_.lowpass_end / voice_.lowpass, share);
        low_.tune(cutoff, voice_.resonance);
    }

    const Voice& voice_;
    double duration_;  ///< s
    SvfFilter low_, high_;
};

// The wobble starts at full level and only dips: a depth of 0.6 swings between 1.0 and 0.4.
double tremolo(const Voice& voice, double t) {
    if (voice.tremolo_depth == 0.0) return 1.0;
    return 1.0 - voice.tremolo_depth * (0.5 - 0.5 * std::cos(kTwoPi * voice.tremolo_rate * t));
}

}  // namespace

double voice_duration(const Voice& voice, double hold) {
    return voice.attack + voice.sustain + hold + voice.decay;
}

void render_voice(const Voice& voice, const VoicePlay& play, Samples& out, Placement placement) {
    const long size = static_cast<long>(out.size());
    if (size == 0) return;
    const double duration = voice_duration(voice, play.hold);
    const double sustain = voice.sustain + play.hold;
    const long count = to_samples(duration);
    long position = to_samples(play.start);
    // A start beyond the loop is folded back into it, e.g. 2300 in a buffer of 1000 becomes 300.
    // After that, stepping by one and resetting to 0 is enough, even for a voice longer than the
    // loop, which then overlaps itself.
    if (placement == Placement::Wrap) position %= size;
    const double level = db_to_gain(voice.gain_db) * play.gain;

    Random random(play.seed);
    Oscillator oscillator(voice, random);
    PitchTrack pitch(voice, play.freq_scale, duration);
    FilterChain filters(voice, duration);
    for (long i = 0; i < count; ++i, ++position) {
        if (position >= size) {
            if (placement == Placement::Clip) break;
            position = 0;
        }
        // Time counts from the voice's start, not the buffer position, so the envelope runs on
        // unbroken across a wrap.
        const double t = static_cast<double>(i) / kSampleRate;
        const double x = filters.process(oscillator.next(pitch.at(t)), i, t);
        // The envelope comes after the filters, so their ringing fades out with the voice.
        out[position] += static_cast<float>(x * envelope(voice, sustain, t) * tremolo(voice, t) * level);
    }
}

}  // namespace soundgen
