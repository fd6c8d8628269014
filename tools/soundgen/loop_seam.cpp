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
  if (n < 3) return 0.0;
  double sum = 0.0;
  for (std::size_t i = 1; i < n; ++i) sum += std::pow(double(loop[i]) - loop[i - 1], 2);
  const double rms_step = std::sqrt(sum / double(n - 1));
  const double jump = std::abs(double(loop.front()) - loop.back());
  return rms_step > 0.0 ? jump / rms_step : (jump > 0.0 ? INFINITY : 0.0);
}

}  // namespace soundgen
