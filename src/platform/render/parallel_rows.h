#pragma once
#include <functional>

namespace rumbler {

// Runs `body(begin, end)` over [0, rows) in bands on a few worker threads and the calling one,
// returning when every band is done. Small jobs (under `minRowsPerBand` rows a band) run on the
// calling thread alone. Bands must not share what they write. The environment variable
// RUMBLER_RENDER_THREADS sets how many threads in all (default: up to 8, one per core).
void ParallelRows(int rows, int minRowsPerBand, const std::function<void(int begin, int end)>& body);
// From now on ParallelRows runs every job of the calling thread on that thread alone: for a
// background thread, whose work must not hold up the frame's own jobs on the workers.
void KeepRowsOnThisThread();

}  // namespace rumbler
