#include "loop_seam.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

/// Normalised correlation of two equally long runs of samples, limited to 0..1.
double likeness(const float* a, const float* b, long count) {
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (long i = 0; i < count; ++i) {
        ab += double(a[i]) * b[i];
        aa += double(a[i]) * a[i];
        bb += double(b[i]) * b[i];
    }
    if (aa <= 0.0 || bb <= 0.0) return 1.0;
    return std::clamp(ab / std::sqrt(aa * bb), 0.0, 1.0);
}

}  // namespace

Samples crossfade_loop(const Samples& rendered, long length, long crossfade) {
    Samples loop(rendered.begin(), rendered.begin() + length);
    if (crossfade <= 0) return loop;
    const float* head = rendered.data();
    const float* tail = rendered.data() + length;
    const double rho = likeness(head, tail, crossfade);
    for (long i = 0; i < crossfade; ++i) {
        const double in = (i + 0.5) / crossfade;  // share of the head
        const double out = 1.0 - in;              // share of the overrun
        const double norm = 1.0 / std::sqrt(in * in + out * out + 2.0 * rho * in * out);
        loop[i] = static_cast<float>((in * head[i] + out * tail[i]) * norm);
    }
    return loop;
}

double seam_jump_ratio(const Samples& loop) {
    const std::size_t n = loop.size();
    if (n < 4) return 0.0;
    // Steps (first differences) and bends (second differences), both taken around the loop.
    auto at = [&](std::size_t i) { return double(loop[i % n]); };
    auto step = [&](std::size_t i) { return at(i + 1) - at(i); };      // i → i+1
    auto bend = [&](std::size_t i) { return step(i + 1) - step(i); };  // around i+1
    double steps = 0.0, bends = 0.0;
    for (std::size_t i = 0; i + 2 < n; ++i) steps += step(i) * step(i), bends += bend(i) * bend(i);
    const double rms_step = std::sqrt(steps / double(n - 2));
    const double rms_bend = std::sqrt(bends / double(n - 2));
    auto ratio = [](double value, double typical) {
        if (typical > 0.0) return std::abs(value) / typical;
        return value != 0.0 ? double(INFINITY) : 0.0;
    };
    // The jump last → first, and the bends on either side of it.
    return std::max({ratio(step(n - 1), rms_step), ratio(bend(n - 2), rms_bend), ratio(bend(n - 1), rms_bend)});
}

}  // namespace soundgen
