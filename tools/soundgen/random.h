// A small seeded random source (splitmix64): the same seed always gives the same sequence,
// on every machine, so every sound renders to the same bytes.
#pragma once

#include <cstdint>

namespace soundgen {

class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    /// Uniform in [-1, 1).
    double signed_unit() { return unit() * 2.0 - 1.0; }

  private:
    std::uint64_t state_;
};

/// Derives an independent seed for a numbered piece of a sound (a voice, a repeat, a note).
inline std::uint64_t mix_seed(std::uint64_t seed, std::uint64_t index) {
    return Random(seed ^ (index * 0xD6E8FEB86659FD93ull + 0x632BE59BD9B4E019ull)).next();
}

}  // namespace soundgen
